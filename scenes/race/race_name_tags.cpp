#include "scenes/race/race_name_tags.h"

#include <vector>

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/feedback/ui_follow.h"
#include "game/progression/aicar_show.h"
#include "scenes/content/car_models.h"
#include "scenes/race/race_art.h"
#include "scenes/race/race_panels.h"

namespace scenes {
namespace {

// Small enough to leave the road ahead readable with a pack of rivals in view.
constexpr glm::vec2 kTagSize{150.0f, 64.0f};
constexpr float kIconSide = 36.0f;
constexpr float kNameSize = 20.0f;
constexpr float kTagAboveRoof = 0.3f;
// Tags shrink with the cars past this depth; a tag over a car farther off than kHideBeyond
// would be bigger than the car itself.
constexpr float kFullSizeDepth = 20.0f;
constexpr float kHideBeyond = 70.0f;
// The player's tag, with the arrow under the name. The chase camera looks down on the car
// from behind, so a point over the roof shows on the car ahead: the arrow points at the roof.
constexpr glm::vec2 kPlayerTagSize{150.0f, 80.0f};
constexpr float kPlayerIconSide = 32.0f;
constexpr float kPlayerNameSize = 26.0f;
constexpr glm::vec2 kArrowSize{30.0f, 18.0f};
constexpr float kRoofMark = 0.7f;  // of the tallest car's height: on the roof of most
constexpr glm::vec4 kPlayerGold{1.0f, 0.84f, 0.24f, 1.0f};

void Place(engine::GameObject* object, engine::Transform* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  object->transform().SetParent(parent, false);
  auto* rect = object->GetComponent<engine::UiRect>();
  if (!rect) rect = object->AddComponent<engine::UiRect>();
  rect->SetAnchors(anchor, anchor);
  rect->pivot = anchor;
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
}

// A tag standing on its point `height` over the car's road, following it on the screen.
engine::Transform* FollowTag(engine::Transform* point, float height, glm::vec2 size, float hideBeyond,
                             float fullSizeDepth) {
  point->SetLocalPosition({0.0f, height, 0.0f});
  AddRaceCanvas(point->gameObject(), kFollowersSortOrder);
  engine::GameObject* tag = engine::GameObject::Create("Follow", point);
  auto* rect = tag->AddComponent<engine::UiRect>();
  rect->pivot = {0.5f, 0.0f};
  rect->sizeDelta = size;
  auto* group = tag->AddComponent<engine::AlphaGroup>();
  group->blocksRaycasts = false;  // a tag never takes the finger that steers
  auto* follow = tag->AddComponent<UIfollow>();
  follow->m_target = point;
  follow->m_ui = rect;
  follow->visibility = group;
  follow->hideBeyond = hideBeyond;
  follow->fullSizeDepth = fullSizeDepth;
  return &tag->transform();
}

void PlaceName(engine::UiText& name, engine::Transform* tag, float bottom, glm::vec2 size, float fontSize) {
  Place(name.gameObject(), tag, {0.5f, 0.0f}, {0.0f, bottom}, size);
  name.fontSize = fontSize;
  name.horizontalAlign = engine::HorizontalAlign::Center;
  name.verticalAlign = engine::VerticalAlign::Middle;
  name.wrap = false;
}

// Portrait on top, name below it.
void PinNameTag(AicarShow& show) {
  engine::UiImage* icon = show.headIcon.get();
  engine::UiText* name = show.playerName.get();
  engine::Transform* point = icon ? icon->transform().parent() : nullptr;
  if (!point || !name) return;
  engine::Transform* tag = FollowTag(point, kCarHeight + kTagAboveRoof, kTagSize, kHideBeyond, kFullSizeDepth);
  Place(icon->gameObject(), tag, {0.5f, 1.0f}, {0.0f, 0.0f}, glm::vec2(kIconSide));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  PlaceName(*name, tag, 0.0f, {kTagSize.x, kTagSize.y - kIconSide}, kNameSize);
}

}  // namespace

void PinNameTags(engine::Transform* aiCars) {
  if (!aiCars) return;
  std::vector<AicarShow*> rivals;
  aiCars->gameObject()->GetComponentsInChildren<AicarShow>(rivals, true);
  for (AicarShow* show : rivals) PinNameTag(*show);
}

// Face on top, "YOU" below it, and under the name an arrow down to the roof; the arrow rides
// on the name, so it hides with the tag while the pick-up roller shows over the car.
void PinPlayerTag(Korvane::PlayerController& player) {
  engine::GameObject* iconObject = player.headIcon.get();
  engine::GameObject* nameObject = player.playerName.get();
  auto* icon = iconObject ? iconObject->GetComponent<engine::UiImage>() : nullptr;
  auto* name = nameObject ? nameObject->GetComponent<engine::UiText>() : nullptr;
  engine::Transform* point = iconObject ? iconObject->transform().parent() : nullptr;
  if (!point || !icon || !name) return;
  // The player's car is never far from the camera: its tag keeps its size and always shows.
  engine::Transform* tag = FollowTag(point, kRoofMark * kCarHeight, kPlayerTagSize, 0.0f, 0.0f);
  Place(iconObject, tag, {0.5f, 1.0f}, {0.0f, 0.0f}, glm::vec2(kPlayerIconSide));
  icon->texture = Art().playerIcon.get();
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  const float nameHeight = kPlayerTagSize.y - kPlayerIconSide - kArrowSize.y;
  PlaceName(*name, tag, kArrowSize.y, {kPlayerTagSize.x, nameHeight}, kPlayerNameSize);
  name->text = "YOU";
  name->color = kPlayerGold;
  name->effectColor = {0.2f, 0.12f, 0.0f, 0.9f};
  engine::GameObject* arrow = engine::GameObject::Create("Arrow", &nameObject->transform());
  Place(arrow, &nameObject->transform(), {0.5f, 0.0f}, {0.0f, -kArrowSize.y}, kArrowSize);
  auto* picture = arrow->AddComponent<engine::UiImage>();
  picture->texture = Art().marker.get();
  picture->raycastTarget = false;
}

}  // namespace scenes
