// Pace control: keeps the AI cars near the player by giving a car that gets too far
// ahead a lower target speed and one that falls too far behind a higher one. It also
// turns a race round to run the track backwards. It sits on the player car's root; the
// player car controller calls its steps.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/race/path_follower.h"

class SpeedController final : public engine::Behaviour<SpeedController> {
 public:
  void Start() override;

  // The pace rule, run by the player car controller on every physics step.
  void OnFixedUpdate();
  // Run by the player car controller every frame; pace needs nothing per frame, because
  // the rule works on the distances the physics step sees.
  void OnUpdate() {}

  std::vector<engine::Handle<PathFollower>> aiCarPathFollow;  // AI cars' followers; each AI car adds its own when created
  float fasterSpeed = 22.0f;                // target speed of an AI car that has fallen behind
  float slowerSpeed = 18.0f;                // target speed of an AI car that has got ahead
  engine::Handle<PathFollower> self;        // the player's follower, found on start
  float reactionDistacne = 1.0f;            // distance gap tolerated before the rule acts
  bool isReverse = false;                   // this race runs the track backwards

 private:
  static void TurnRound(PathFollower& follower);
};
