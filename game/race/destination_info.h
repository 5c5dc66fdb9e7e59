// The finish line: a trigger across the road that counts each car's passes, starts the
// progress bar on the player's first pass, stops every car that has run its laps, keeps
// the player's finishing place and ends the race when the player finishes.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "game/framework/message.h"

class DestinationInfo final : public engine::Behaviour<DestinationInfo> {
 public:
  // How many laps this race has. The race scene's level part installs its reader when it
  // is created; the race code cannot see the level part itself.
  using LapCountReader = int (*)();
  static inline LapCountReader targetRing = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  static int Laps() { return targetRing ? targetRing() : 1; }
  // The event log gives each finisher's race time, counted from the end of the countdown.
  void NoteStart(Korvane::Message& message);

  double startTime_ = 0.0;  // game seconds when the race started
};
