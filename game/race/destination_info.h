// The finish line: a trigger across the road that counts each car's passes, starts the
// progress bar on the player's first pass, stops every car that has run its laps, keeps
// the player's finishing place and ends the race when the player finishes.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "game/framework/message.h"
#include "game/race/race_level.h"

class DestinationInfo final : public engine::Behaviour<DestinationInfo> {
 public:
  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  // How many laps this race has: its level's, or one while no level is registered.
  static int Laps() {
    const RaceLevel* level = RaceLevel::registered.get();
    return level ? level->TargetRing() : 1;
  }
  // The event log gives each finisher's race time, counted from the end of the countdown.
  void NoteStart(Korvane::Message& message);

  double startTime_ = 0.0;  // game seconds when the race started
};
