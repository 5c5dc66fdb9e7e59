// The showroom's one sound source and its five sounds; a new sound cuts off the one playing.
#pragma once

#include "engine/audio/audio_source_component.h"
#include "engine/audio/clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/framework/world_instance.h"

class SoundManager final : public engine::Behaviour<SoundManager> {
 public:
  static inline Korvane::WorldInstance<SoundManager> Instance;  // the scene's one, from its creation to its end

  engine::Handle<engine::AudioSourceComponent> audioSource;  // plays every sound
  engine::ClipPointer lightOpen;       // the lights come on
  engine::ClipPointer ligthClose;      // the lights go off
  engine::ClipPointer explode;         // the exploded view opens or closes
  engine::ClipPointer colorWheel;      // the colour ring opens
  engine::ClipPointer carColorChange;  // a colour is chosen

  void Awake() override { Instance = this; }

  void Play();
  void PlayLightOpen() { PlayClip(lightOpen); }
  void PlayLightClose() { PlayClip(ligthClose); }
  void PlayExplode() { PlayClip(explode); }
  void PlayColorWheelShow() { PlayClip(colorWheel); }
  void PlayCarColorChange() { PlayClip(carColorChange); }

 private:
  void PlayClip(const engine::ClipPointer& clip);
};
