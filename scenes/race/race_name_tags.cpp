#include "scenes/race/race_name_tags.h"

#include <vector>

#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/feedback/ui_follow.h"
#include "game/progression/aicar_show.h"
#include "scenes/content/car_models.h"
#include "scenes/race/race_panels.h"

namespace scenes {
namespace {

// Small enough to leave the road ahead readable with a pack of rivals in view.
constexpr glm::vec2 kTagSize{150.0f, 64.0f};
constexpr float kIconSide = 36.0f;
constexpr float kNameSize = 20.0f;
constexpr float kAboveRoof = 0.3f;
// Tags shrink with the cars past this depth; a tag over a car farther off than kHideBeyond
// would be bigger than the car itself.
constexpr float kFullSizeDepth = 20.0f;
constexpr float kHideBeyond = 70.0f;

void Place(engine::GameObject* object, engine::Transform* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  object->transform().SetParent(parent, false);
  auto* rect = object->GetComponent<engine::UiRect>();
  if (!rect) rect = object->AddComponent<engine::UiRect>();
  rect->SetAnchors(anchor, anchor);
  rect->pivot = anchor;
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
}

// The tag stands on its point just over the car's roof: portrait on top, name below it.
void PinNameTag(AicarShow& show) {
  engine::UiImage* icon = show.headIcon.get();
  engine::UiText* name = show.playerName.get();
  engine::Transform* point = icon ? icon->transform().parent() : nullptr;
  if (!point || !name) return;
  point->SetLocalPosition({0.0f, kCarHeight + kAboveRoof, 0.0f});
  AddRaceCanvas(point->gameObject(), kFollowersSortOrder);
  engine::GameObject* tag = engine::GameObject::Create("Follow", point);
  auto* rect = tag->AddComponent<engine::UiRect>();
  rect->pivot = {0.5f, 0.0f};
  rect->sizeDelta = kTagSize;
  auto* group = tag->AddComponent<engine::AlphaGroup>();
  group->blocksRaycasts = false;  // a tag never takes the finger that steers
  auto* follow = tag->AddComponent<UIfollow>();
  follow->m_target = point;
  follow->m_ui = rect;
  follow->visibility = group;
  follow->hideBeyond = kHideBeyond;
  follow->fullSizeDepth = kFullSizeDepth;

  Place(icon->gameObject(), &tag->transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, glm::vec2(kIconSide));
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  Place(name->gameObject(), &tag->transform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {kTagSize.x, kTagSize.y - kIconSide});
  name->fontSize = kNameSize;
  name->horizontalAlign = engine::HorizontalAlign::Center;
  name->verticalAlign = engine::VerticalAlign::Middle;
  name->wrap = false;
}

}  // namespace

void PinNameTags(engine::Transform* aiCars) {
  if (!aiCars) return;
  std::vector<AicarShow*> rivals;
  aiCars->gameObject()->GetComponentsInChildren<AicarShow>(rivals, true);
  for (AicarShow* show : rivals) PinNameTag(*show);
}

}  // namespace scenes
