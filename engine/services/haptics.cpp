/*
 * Gives each haptic pattern a fixed lowercase name, returned as a view of a string literal, so the
 * view stays valid for the whole run.
 */
#include "engine/services/haptics.h"

namespace engine {

std::string_view HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return "selection";
    case HapticPattern::Success: return "success";
    case HapticPattern::Warning: return "warning";
    case HapticPattern::Failure: return "failure";
    case HapticPattern::LightImpact: return "light_impact";
    case HapticPattern::MediumImpact: return "medium_impact";
    case HapticPattern::HeavyImpact: return "heavy_impact";
    case HapticPattern::RigidImpact: return "rigid_impact";
    case HapticPattern::SoftImpact: return "soft_impact";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "selection";
}

}  // namespace engine
