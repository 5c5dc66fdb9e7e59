// The first race's steering hint: a finger sliding from side to side along a groove over
// "Drag to steer". It shows when the guide race starts and goes for good at the player's
// first sideways drag (or when the race ends); a guide level already won has none.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_rect.h"
#include "game/race/player_controller.h"

namespace scenes {

class SteeringHint final : public engine::Behaviour<SteeringHint> {
 public:
  void Update() override;

  engine::Handle<Korvane::PlayerController> player;  // whose first drag ends the hint
  engine::Handle<engine::GameObject> hint;           // the finger, groove and words; hidden until the start
  engine::Handle<engine::UiRect> finger;             // slides along the groove
  float swing = 110.0f;                              // reference pixels either side of the middle
  float period = 1.6f;                               // seconds for one slide there and back

 private:
  void Slide();

  double shownSince_ = 0.0;  // game seconds when the hint came up
};

// On its own canvas under the race panels, low in the screen where the steering thumb goes,
// if the guide level is not won yet.
void BuildSteeringHint(Korvane::PlayerController* player);

}  // namespace scenes
