// The static face game components use: each call acts on the TweenSystem of the current
// world, and does nothing (returning an empty tween) when there is no world or no system.
//   world.AddSystem(std::make_unique<TweenSystem>());
//   Tweens::Scale(&transform(), glm::vec3(0.8f), 0.5f).SetLoops(-1, LoopType::Yoyo);
//   Tweens::To([this] { return brightness; }, [this](float v) { brightness = v; }, 1.0f, 0.3f, this);
// See tween_system.h for what tweens guarantee and tween.h for the settings of one tween.
#pragma once

#include <span>

#include "engine/tween/tween_system.h"

namespace engine {

class Tweens {
 public:
  // The tween system of the current world, or null.
  static TweenSystem* System();

  static Tween LocalMove(Transform* transform, const glm::vec3& to, float duration);
  static Tween LocalMoveX(Transform* transform, float to, float duration);
  static Tween LocalMoveY(Transform* transform, float to, float duration);
  static Tween LocalMoveZ(Transform* transform, float to, float duration);
  static Tween LocalRotate(Transform* transform, const glm::vec3& eulerDegrees, float duration);
  static Tween Scale(Transform* transform, const glm::vec3& to, float duration);
  static Tween To(FloatGetter getter, FloatSetter setter, float to, float duration, const Object* link = nullptr);
  static Tween LocalPath(Transform* transform, std::span<const glm::vec3> waypoints, float duration,
                         PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, float lookAhead = 0.0f);

  static Sequence NewSequence();

  static int Kill(TweenHandle tween, bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  static int Kill(ObjectId target, bool complete = false);
  static int KillAll(bool complete = false);
  static void Pause(TweenHandle tween);
  static void Play(TweenHandle tween);
  static bool IsActive(TweenHandle tween);
  static bool IsTweening(const Object* target);
  static size_t TotalPlaying();
};

}  // namespace engine
