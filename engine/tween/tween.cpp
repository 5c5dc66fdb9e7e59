/*
 * Applies chained settings to one pooled tween. Each setter looks the record up again through its
 * handle, so on an empty or ended tween it changes nothing and the chain carries on. The From
 * forms pass their start value to the tween system, which also moves the target there; the other
 * setters only write to the record or its extras.
 */
#include "engine/tween/tween.h"

#include "engine/math/rotation.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tween_values.h"

namespace engine {

using tweening::Kind;
using tweening::Phase;

tweening::Record* Tween::record() const { return system_ ? system_->Find(handle_) : nullptr; }

bool Tween::valid() const { return record() != nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = record()) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Once the tween is running its delay has been used up, so a late call is ignored; negative and
  // NaN delays become 0.
  if (auto* r = record(); r && r->phase == Phase::Waiting) r->delayLeft = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* r = record()) {
    // Keeps loops at -1 or at least 1: a count of -5 becomes -1 and 0 becomes 1.
    r->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    // A loop without length would repeat forever within one frame.
    if (r->duration <= 0.0f) r->loops = 1;
    r->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // A fixed start has already turned the offset into a plain end value, so the flag must not
  // change after From.
  if (auto* r = record(); r && !r->fromFixed) r->relative = relative;
  return *this;
}

Tween& Tween::From() {
  if (auto* r = record()) system_->ApplyFrom(*r, nullptr);
  return *this;
}

Tween& Tween::From(float value) {
  auto* r = record();
  if (r && (r->kind == Kind::Float || r->axis >= 0)) {
    const glm::vec4 start(value, 0, 0, 0);
    system_->ApplyFrom(*r, &start);
  }
  return *this;
}

Tween& Tween::From(const glm::vec3& value) {
  auto* r = record();
  if (!r || r->axis >= 0) return *this;
  if (r->kind == Kind::LocalRotation) {
    const glm::vec4 start = tweening::FromRotation(Euler(value));
    system_->ApplyFrom(*r, &start);
  } else if (r->kind == Kind::LocalPosition || r->kind == Kind::LocalScale) {
    const glm::vec4 start(value, 0.0f);
    system_->ApplyFrom(*r, &start);
  }
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  if (auto* r = record()) r->extras->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
  if (auto* r = record()) {
    // The update loop tests this flag instead of the callback, so the two must be set together.
    r->callsOnUpdate = static_cast<bool>(callback);
    r->extras->onUpdate = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
  if (auto* r = record()) r->extras->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetLink(const Object* link) {
  if (auto* r = record()) r->link = link ? link->id() : ObjectId{};
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* r = record()) r->unscaledTime = unscaledTime;
  return *this;
}

}  // namespace engine
