// The fluent face of one tween, returned by the calls that make tweens so that its ease,
// delay, loops and callbacks can be set in the same statement:
//   Tweens::LocalMoveY(&transform(), 0.0f, 0.5f).SetEase(Ease::OutBounce).OnComplete(...);
// Keep the TweenHandle (it converts implicitly), not the Tween: a Tween points at its system
// and must not outlive the frame it was made in.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {

class TweenSystem;
namespace tweening {
struct Record;
}

class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, TweenHandle handle) : system_(system), handle_(handle) {}

  Tween& SetEase(Ease ease);
  // Waits this many seconds before reading the start value and moving. Only before it starts.
  Tween& SetDelay(float seconds);
  // count loops in all (-1: without end). The delay is waited once, before the first loop.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value becomes an offset from the value the tween starts from. Set it before From.
  Tween& SetRelative(bool relative = true);
  // Runs from the given end value back to the current one, jumping there now.
  Tween& From();
  // Starts from value (jumping there now) instead of the current value. The float form is for
  // float and single-axis tweens; the vector form for moves and scales, and Euler degrees for
  // rotations. A form that does not fit the tween is ignored.
  Tween& From(float value);
  Tween& From(const glm::vec3& value);

  // Callbacks run only while the tween's target and link live. A callback that captures a
  // component must be given that component as link (SetLink), so that it cannot run after
  // the component is gone.
  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  // The tween ends silently, without callbacks, at the first update after link is destroyed.
  // By default only the target (and for transforms, its game object) is watched.
  Tween& SetLink(const Object* link);
  // Runs on real time, ignoring the time scale (menus shown while the game is paused).
  Tween& SetUpdate(bool unscaledTime);

  TweenHandle handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }
  // False for the empty tween returned when there is no tween system or no target.
  bool valid() const;

 private:
  tweening::Record* record() const;

  TweenSystem* system_ = nullptr;
  TweenHandle handle_;
};

}  // namespace engine
