/*
 * Owns the one Haptics object of the process in a function-local static, built on first use.
 */
#include "engine/services/services.h"

#include <utility>

#include "engine/services/recording_haptics.h"

namespace engine {
namespace {

std::unique_ptr<Haptics>& InstalledHaptics() {
  static std::unique_ptr<Haptics> haptics = std::make_unique<RecordingHaptics>();
  return haptics;
}

}  // namespace

Haptics& Services::haptics() { return *InstalledHaptics(); }

void Services::SetHaptics(std::unique_ptr<Haptics> haptics) {
  // The previous object is destroyed here, so a reference kept from haptics() must not be used
  // afterwards.
  InstalledHaptics() = haptics ? std::move(haptics) : std::make_unique<RecordingHaptics>();
}

}  // namespace engine
