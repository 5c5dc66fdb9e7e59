/*
 * Counts the shared duration and amplitude down together: while duration is left, each frame draws
 * a new offset from the rest position, scaled by the current amplitude.
 */
#include "game/feedback/ec_camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

// Draws points in a cube until one falls inside the sphere, which keeps the spread even; about
// half the draws pass.
engine::Vector3 RandomInsideUnitSphere() {
  for (;;) {
    const engine::Vector3 candidate{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                    engine::Random::Range(-1.0f, 1.0f)};
    if (glm::dot(candidate, candidate) <= 1.0f) return candidate;
  }
}

}  // namespace

void ECCameraShake::Awake() {
  if (!camTransform) camTransform = &transform();
}

void ECCameraShake::OnEnable() {
  // The rest position is taken again at each enabling.
  if (engine::Transform* shaken = camTransform.get()) originalPos = shaken->localPosition();
}

void ECCameraShake::Update() {
  engine::Transform* shaken = camTransform.get();
  if (!shaken) return;
  const float runDown = engine::Time::deltaTime() * decreaseFactor;
  if (shakeDuration > 0) {
    const engine::Vector3 jitter = RandomInsideUnitSphere() * shakeAmount;
    shaken->SetLocalPosition(shakeAll ? originalPos + jitter
                                      : engine::Vector3(originalPos.x, originalPos.y + jitter.y, originalPos.z));
    shakeDuration -= runDown;
  }
  // The amplitude, not the duration, decides when the shake is over.
  if (shakeAmount > 0) {
    // With duration 0.2, amplitude 0.7 and decreaseFactor 1, jitter ends after about 0.2 s and the
    // rest position returns after about 0.7 s.
    shakeAmount -= runDown;
  } else {
    shakeDuration = 0;
    shakeAmount = 0;
    shaken->SetLocalPosition(originalPos);
  }
}
