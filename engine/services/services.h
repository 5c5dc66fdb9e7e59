// Where the engine finds the platform's services, one set per world. Platforms install theirs
// at start-up; until then (and in headless runs and tests) haptics are recorded, not felt.
#pragma once

#include <memory>

#include "engine/services/haptics.h"

namespace engine {

class Services {
 public:
  // The current world's haptics; with no world, a recorder kept for that.
  static Haptics& haptics();
  // Passing nullptr goes back to a fresh RecordingHaptics with no listener.
  static void SetHaptics(std::unique_ptr<Haptics> haptics);
};

}  // namespace engine
