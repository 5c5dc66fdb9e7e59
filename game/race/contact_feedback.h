// What the player feels, sees and hears of a contact on the road: impact vibrations, the race
// camera's shake and the sounds of coins, bumps and rockets. The haptics, the camera shake
// and the sound controllers live in the presentation code, which builds on the race, so the
// race scene holds a component of this kind made there, and the race reaches it through the
// world. Without one, contacts are neither felt nor heard.
#pragma once

#include "engine/core/component.h"
#include "game/framework/world_instance.h"

class ContactFeedback : public engine::Component {
 public:
  // The moments of the road that make a sound; the sound code picks the clip for each.
  enum class Sound {
    Coin,           // the player's car takes a coin
    Bump,           // the player's car and a rival touch
    RocketLaunch,   // a rocket climbs off the player's car
    RocketBlast,    // a rocket explodes on its target
    KnockedFlying,  // a rival is knocked over by a rocket
  };

  // The race scene's feedback, registered when it is made.
  static inline Korvane::WorldInstance<ContactFeedback> registered;

  void Awake() override { registered = this; }

  // A bump or a shove felt by the player.
  static void Soft() {
    if (ContactFeedback* feedback = registered.get()) feedback->SoftImpact();
  }
  // A rocket hit or a dip in the road.
  static void Heavy() {
    if (ContactFeedback* feedback = registered.get()) feedback->HeavyImpact();
  }
  static void Play(Sound which) {
    if (ContactFeedback* feedback = registered.get()) feedback->PlaySound(which);
  }
  // Every axis, for bumps and hits.
  static void FullShake() { Shake(100.0f, 0.2f, true); }
  // Up and down only, for a dip in the road.
  static void VerticalShake() { Shake(100.0f, 0.4f, false); }

 protected:
  ContactFeedback() = default;
  ContactFeedback(const ContactFeedback&) = default;

  virtual void SoftImpact() = 0;
  virtual void HeavyImpact() = 0;
  // Starts the race camera's shake.
  virtual void StartShake(float duration, float amount, bool allAxes) = 0;
  virtual void PlaySound(Sound sound) = 0;

 private:
  static void Shake(float duration, float amount, bool allAxes) {
    if (ContactFeedback* feedback = registered.get()) feedback->StartShake(duration, amount, allAxes);
  }
};
