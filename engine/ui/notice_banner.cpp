/*
 * Builds a small tree of interface objects for one message, then fades and removes it. Show puts
 * an alpha group on the holder above the panel, its edge and the text, so Update can fade them all
 * through one alpha. Each call makes its own holder, so a second notice shown early takes the same
 * place as the first.
 */
#include "engine/ui/notice_banner.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {

constexpr glm::vec4 kPanelColour{0.1f, 0.08f, 0.12f, 0.88f};
constexpr glm::vec4 kEdgeColour{1.0f, 0.72f, 0.2f, 1.0f};
constexpr glm::vec2 kPanelSize{620.0f, 96.0f};
constexpr float kBelowTop = 292.0f;  // clear of the money and the buttons along the top
constexpr float kEdgeWidth = 8.0f;

GameObject* Child(const char* name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 at,
                  glm::vec2 size) {
  GameObject* child = GameObject::Create(name, &parent->transform());
  auto* rect = child->AddComponent<UiRect>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return child;
}

UiImage* Fill(GameObject* holder, glm::vec4 colour) {
  auto* image = holder->AddComponent<UiImage>();
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

}  // namespace

NoticeBanner* NoticeBanner::Show(std::string_view words) {
  GameObject* holder = GameObject::Create("Notice");
  DontDestroyOnLoad(holder);
  auto* canvas = holder->AddComponent<Canvas>();
  canvas->sortOrder = kSortOrder;
  // A landscape window shows it at a phone's size rather than stretched across the screen.
  canvas->screenMatchMode = ScreenMatchMode::Expand;
  auto* group = holder->AddComponent<AlphaGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;

  GameObject* panel = Child("Panel", holder, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kBelowTop}, kPanelSize);
  Fill(panel, kPanelColour);
  Fill(Child("Edge", panel, {0.0f, 0.0f}, {0.0f, 1.0f}, {kEdgeWidth / 2, 0.0f}, {kEdgeWidth, 0.0f}), kEdgeColour);
  // The anchors span the panel, so the size is an amount to take off: 620 - 40 leaves 580 across
  // and 96 - 12 leaves 84 down.
  GameObject* line = Child("Text", panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {kEdgeWidth / 2, 0.0f}, {-40.0f, -12.0f});
  auto* text = line->AddComponent<UiText>();
  text->text = std::string(words);
  text->fontSize = 30.0f;
  text->horizontalAlign = HorizontalAlign::Center;
  text->verticalAlign = VerticalAlign::Middle;
  text->effect = TextEffect::Shadow;

  auto* banner = holder->AddComponent<NoticeBanner>();
  // Update uses the group without a null test, so it is handed over here, before the banner is
  // returned.
  banner->group_ = group;
  return banner;
}

void NoticeBanner::Update() {
  left_ -= Time::unscaledDeltaTime();
  // With more than 0.6 seconds left the ratio passes 1 and is clamped, so the banner stays solid;
  // with 0.3 left the alpha is 0.5.
  group_->alpha = std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f);
  if (left_ <= 0.0f) Destroy(gameObject());
}

}  // namespace engine
