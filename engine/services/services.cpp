/*
 * Keeps one Haptics for each world and one for callers outside any, with a recorder standing in so
 * that the slot is not null.
 */
#include "engine/services/services.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/services/recording_haptics.h"

namespace engine {
namespace {

struct Installed {
  std::unique_ptr<Haptics> haptics = std::make_unique<RecordingHaptics>();
};

std::unique_ptr<Haptics>& InstalledHaptics() {
  if (World* world = World::Current()) return world->State<Installed>().haptics;
  static Installed outsideAnyWorld;
  return outsideAnyWorld.haptics;
}

}  // namespace

Haptics& Services::haptics() { return *InstalledHaptics(); }

// The replaced Haptics is destroyed here, so references taken earlier from haptics() must not be
// used afterwards.
void Services::SetHaptics(std::unique_ptr<Haptics> haptics) {
  InstalledHaptics() = haptics ? std::move(haptics) : std::make_unique<RecordingHaptics>();
}

}  // namespace engine
