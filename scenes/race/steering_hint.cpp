/*
 * Builds the hint once, hidden, and then lets a per-frame check decide its fate. The component
 * sits on the canvas object and the pictures and words hang from a child, so hiding the child does
 * not stop the updates. Each update tests for the end first, then for the start, and then moves
 * the finger. Once ended, the component disables itself.
 */
#include "scenes/race/steering_hint.h"

#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "engine/math/scalar.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/progression/data.h"
#include "scenes/race/race_art.h"
#include "scenes/race/race_panels.h"
#include "scenes/ui_element.h"

namespace scenes {
namespace {

constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr float kGrooveY = 200.0f;  // from the bottom of the layout screen
constexpr float kWordsY = 320.0f;
constexpr glm::vec2 kFingerSize{120.0f, 120.0f};
// The picture's fingertip sits 48 and 8 pixels in from its top left, of 128.
constexpr glm::vec2 kFingertip{48.0f / 128.0f, 1.0f - 8.0f / 128.0f};

engine::UiRect* Element(const std::string& name, engine::GameObject* parent, glm::vec2 at, glm::vec2 size) {
  engine::GameObject* element = engine::GameObject::Create(name, &parent->transform());
  auto* rect = element->AddComponent<engine::UiRect>();
  rect->SetAnchors(kBottom, kBottom);
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return rect;
}

engine::UiImage* HintImage(engine::UiRect* rect, const engine::Texture* texture) {
  auto* image = rect->gameObject()->AddComponent<engine::UiImage>();
  image->texture = texture;
  image->raycastTarget = false;  // the finger that steers goes through the hint
  return image;
}

}  // namespace

void SteeringHint::Update() {
  Korvane::PlayerController* car = player.get();
  engine::GameObject* shown = hint.get();
  if (!car || !shown) return;
  // The drag step keeps the finger's last sideways step: anything but zero is a steer. A race
  // won ends the car's follow of the road, one lost the controller's.
  const PathFollower* follower = car->pathFollower.get();
  // Tested before the start, so a steer already present on the grid ends the hint without it ever
  // being shown.
  if (car->horizontal != 0.0f || car->is_GameFinish || (follower && follower->isEnd)) {
    shown->SetActive(false);
    SetEnabled(false);
    return;
  }
  if (!car->is_GameStart) return;
  if (!shown->activeSelf()) {
    shown->SetActive(true);
    // Counting from the moment of showing starts the slide in the middle, as the sine of 0 is 0.
    shownSince_ = gameObject()->world().time().time;
  }
  Slide();
}

void SteeringHint::Slide() {
  engine::UiRect* rect = finger.get();
  if (!rect || !(period > 0.0f)) return;
  const double since = gameObject()->world().time().time - shownSince_;
  // With swing 110 and period 1.6, the finger is at 110 after 0.4 s, back at 0 after 0.8 s and at
  // -110 after 1.2 s. Only x changes, so it stays on the groove's height.
  rect->anchoredPosition.x = swing * std::sin(engine::kTwoPi * static_cast<float>(since / period));
}

void BuildSteeringHint(Korvane::PlayerController* player) {
  const Data* data = Data::instancce.get();
  if (!player || !data || !data->isGuideLevel) return;
  engine::GameObject* holder = engine::GameObject::Create("SteeringHintCanvas");
  AddRaceCanvas(holder, kFollowersSortOrder);
  engine::GameObject* hint = UiLayer("SteeringHint", holder);

  auto* component = holder->AddComponent<SteeringHint>();
  // A swing of 110 gives a groove 280 wide, 30 more than the fingertip's travel at each end. The
  // width is fixed here, so a swing changed later would not resize it.
  engine::UiRect* groove = Element("Groove", hint, {0.0f, kGrooveY}, {2.0f * component->swing + 60.0f, 18.0f});
  HintImage(groove, Art().slot.get());
  engine::UiRect* finger = Element("Finger", hint, {0.0f, kGrooveY}, kFingerSize);
  // Places the fingertip, not the picture's middle, on the groove.
  finger->pivot = kFingertip;
  HintImage(finger, Art().finger.get())->preserveAspect = true;
  auto* words = Element("Words", hint, {0.0f, kWordsY}, {600.0f, 70.0f})->gameObject()->AddComponent<engine::UiText>();
  words->text = "Drag to steer";
  words->fontSize = 44.0f;
  words->horizontalAlign = engine::HorizontalAlign::Center;
  words->verticalAlign = engine::VerticalAlign::Middle;
  words->effect = engine::TextEffect::Outline;
  words->effectColor = {0.05f, 0.08f, 0.2f, 0.9f};
  hint->SetActive(false);

  component->player = player;
  component->hint = hint;
  component->finger = finger;
}

}  // namespace scenes
