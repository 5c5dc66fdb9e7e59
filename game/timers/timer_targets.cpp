#include "game/timers/timer_targets.h"

#include <algorithm>
#include <cmath>

#include "game/timers/time_mgr.h"

engine::GameObject* Present(const engine::Handle<engine::GameObject>& object) {
  engine::GameObject* found = object.get();
  return found && !found->destroyed() ? found : nullptr;
}

engine::GameObject* PresentOrRemove(ArtFunCtionTimer* timer, const engine::Handle<engine::GameObject>& object) {
  engine::GameObject* found = Present(object);
  if (!found) TimeMgr::RemoveTimer(timer);
  return found;
}

float EasedProgress(float current, float target, float Accr) {
  const float p = std::pow(current / target, Accr);
  if (!(p > 0.0f)) return 0.0f;
  return std::min(p, 1.0f);
}

namespace {

// A flat target (a scale of 0 on some axis) squashes that axis to its centre anyway: leave
// the offset's component alone there rather than divide by zero.
engine::Vector3 DivideByScale(engine::Vector3 offset, const engine::Vector3& scale) {
  for (int axis = 0; axis < 3; ++axis)
    if (scale[axis] != 0.0f) offset[axis] /= scale[axis];
  return offset;
}

}  // namespace

engine::Vector3 EndPoint(engine::GameObject* target, engine::Vector3& BiasPos, bool isBiasAbsolute, bool isLocal) {
  if (!target) return BiasPos;
  const engine::Transform& frame = target->transform();
  if (!isLocal) {
    if (!isBiasAbsolute) BiasPos *= frame.lossyScale();
    return frame.position() + BiasPos;
  }
  if (isBiasAbsolute) BiasPos = DivideByScale(BiasPos, frame.lossyScale());
  return frame.TransformPoint(BiasPos);
}
