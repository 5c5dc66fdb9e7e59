// What the player feels, sees and hears of a contact on the road: impact vibrations, the race
// camera's shake and the sounds of coins, bumps and rockets. The haptics, the camera shake
// and the sound controllers live in the presentation code, which builds on the race, so the
// race reaches them through these hooks and the presentation code fills them in
// (InstallContactFeedback). An unset hook does nothing.
#pragma once

struct ContactFeedback {
  using Impact = void (*)();
  using Shake = void (*)(float duration, float amount, bool allAxes);

  // The moments of the road that make a sound; the sound code picks the clip for each.
  enum class Sound {
    Coin,           // the player's car takes a coin
    Bump,           // the player's car and a rival touch
    RocketLaunch,   // a rocket climbs off the player's car
    RocketBlast,    // a rocket explodes on its target
    KnockedFlying,  // a rival is knocked over by a rocket
  };
  using PlaySound = void (*)(Sound sound);

  static inline Impact softImpact = nullptr;   // a bump or a shove felt by the player
  static inline Impact heavyImpact = nullptr;  // a rocket hit or a dip in the road
  static inline Shake shake = nullptr;         // starts the race camera's shake
  static inline PlaySound sound = nullptr;     // plays the sound of a moment of the road

  static void Soft() {
    if (softImpact) softImpact();
  }
  static void Heavy() {
    if (heavyImpact) heavyImpact();
  }
  static void Play(Sound which) {
    if (sound) sound(which);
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
