// A short, decaying camera shake. Any part of the game starts one by setting the three
// class-wide values; every active shake component then jitters its transform's local position
// until the amplitude has run down, and puts it back at rest.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

class ECCameraShake final : public engine::Behaviour<ECCameraShake> {
 public:
  // Shared by every shake component and kept for the whole run, across scene loads.
  static inline float shakeDuration = 0.0f;  // seconds left in which the camera is displaced
  static inline float shakeAmount = 0.7f;    // current amplitude in units; the shake ends at 0
  static inline bool shakeAll = false;       // displace along every axis, or only vertically

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  engine::Handle<engine::Transform> camTransform;  // the transform shaken; unset: this object's own
  float decreaseFactor = 1.0f;                     // how fast duration and amplitude run down, per second
  engine::Vector3 originalPos{0.0f};               // rest local position of camTransform
};
