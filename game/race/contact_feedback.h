// What the player feels and sees of a contact on the road: impact vibrations and the race
// camera's shake. The haptics controller and the camera shake live in the presentation code,
// which builds on the race, so the race reaches them through these hooks and the
// presentation code fills them in (InstallContactFeedback). An unset hook does nothing.
#pragma once

struct ContactFeedback {
  using Impact = void (*)();
  using Shake = void (*)(float duration, float amount, bool allAxes);

  static inline Impact softImpact = nullptr;   // a bump or a shove felt by the player
  static inline Impact heavyImpact = nullptr;  // a rocket hit or a dip in the road
  static inline Shake shake = nullptr;         // starts the race camera's shake

  static void Soft() {
    if (softImpact) softImpact();
  }
  static void Heavy() {
    if (heavyImpact) heavyImpact();
  }
  // Every axis, for bumps and hits.
  static void FullShake() {
    if (shake) shake(100.0f, 0.2f, true);
  }
  // Up and down only, for a dip in the road.
  static void VerticalShake() {
    if (shake) shake(100.0f, 0.4f, false);
  }
};
