// What the race reads of the level it is run in: how many laps it has. The race scene's level
// part sits above the race and is this level; it registers itself with its world when made.
#pragma once

#include "engine/core/component.h"
#include "game/framework/world_instance.h"

class RaceLevel : public engine::Component {
 public:
  static inline Korvane::WorldInstance<RaceLevel> registered;

  virtual int TargetRing() const = 0;

 protected:
  RaceLevel() = default;
  RaceLevel(const RaceLevel&) = default;
};
