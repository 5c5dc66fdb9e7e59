#include "scenes/race/race_roller.h"

#include <array>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_rect_mask.h"
#include "game/feedback/ui_follow.h"
#include "scenes/content/car_models.h"
#include "scenes/race/race_art.h"
#include "scenes/race/race_panels.h"

namespace scenes {
namespace {

constexpr float kWindowSide = 112.0f;
constexpr float kPictureSide = 92.0f;
constexpr float kPictureStep = 112.0f;  // a picture's height on the strip, gap included
// Where the window stands: just over the car's roof, so the car itself stays in view.
constexpr float kRollerAboveRoof = 0.6f;

engine::UiRect* Rect(engine::GameObject* object, glm::vec2 pivot, glm::vec2 at, glm::vec2 size) {
  auto* rect = object->AddComponent<engine::UiRect>();
  rect->pivot = pivot;
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return rect;
}

void AddPicture(engine::GameObject* strip, const char* name, const std::shared_ptr<const engine::Texture>& texture,
                int place) {
  engine::GameObject* picture = engine::GameObject::Create(name, &strip->transform());
  // Places count upwards from the strip's centre: place 0 sits at 0 and place 6 at 672, so the
  // strip must come down 672 units to bring the last picture where the first one was.
  Rect(picture, {0.5f, 0.5f}, {0.0f, kPictureStep * static_cast<float>(place)}, glm::vec2(kPictureSide));
  auto* image = picture->AddComponent<engine::UiImage>();
  // Only a bare pointer is passed on, so the art must keep the texture alive.
  image->texture = texture.get();
  image->preserveAspect = true;
  image->raycastTarget = false;
}

// The reel: what the player might have won passes through the window first, then the rocket,
// the one prop there is, comes to rest in it.
void FillStrip(engine::GameObject* strip) {
  const RaceArt& art = Art();
  const std::array<const std::shared_ptr<const engine::Texture>*, 6> passing = {
      &art.propBox, &art.coinIcon, &art.rocketIcon, &art.coinIcon, &art.propBox, &art.coinIcon};
  for (size_t i = 0; i < passing.size(); ++i) AddPicture(strip, "Picture", *passing[i], static_cast<int>(i));
  AddPicture(strip, "PropImg", art.rocketIcon, static_cast<int>(passing.size()));
}

}  // namespace

void BuildPropRoller(PropCollision* handler) {
  if (!handler) return;
  engine::GameObject* roller = engine::GameObject::Create("RollCube", &handler->transform());
  roller->transform().SetLocalPosition({0.0f, kCarHeight + kRollerAboveRoof, 0.0f});
  AddRaceCanvas(roller, kFollowersSortOrder);

  engine::GameObject* window = engine::GameObject::Create("Window", &roller->transform());
  engine::UiRect* frame = Rect(window, {0.5f, 0.0f}, {0.0f, 0.0f}, glm::vec2(kWindowSide));
  auto* backing = window->AddComponent<engine::UiImage>();
  backing->texture = Art().panel.get();
  backing->raycastTarget = false;
  auto* mask = window->AddComponent<engine::UiRectMask>();
  auto* follow = window->AddComponent<UIfollow>();
  follow->m_target = &roller->transform();
  follow->m_ui = frame;

  engine::GameObject* strip = engine::GameObject::Create("Strip", &window->transform());
  handler->rollTr = Rect(strip, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(kPictureSide));
  FillStrip(strip);
  // Started with the race and then hidden: the first prop box shows the window without
  // making the world's list of masks mid-race.
  roller->world().StartNow(mask);
  roller->SetActive(false);
}

}  // namespace scenes
