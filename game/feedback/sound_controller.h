// Short sound effects: a prop taken, a rival knocked flying, the player bumping a rival, a
// button pressed, and any other effect a scene hands it. Each plays once over whatever is
// already sounding. Kept for the whole run; muted by the sound switch.
#pragma once

#include "engine/audio/audio_source_component.h"
#include "engine/audio/clip.h"
#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"

class SoundController final : public Korvane::SceneSingleton<SoundController> {
 public:
  void Start() override;
  void OnDestroy() override;

  void GetProp() { PlayEffect(prop); }
  void PlayerCollision() { PlayEffect(collision); }
  void NpcCollision() { PlayEffect(push); }
  void Click() { PlayEffect(click); }
  // Plays `effect` once at `volumeScale` of the source's volume; an unset clip plays nothing.
  void PlayEffect(const engine::ClipPointer& effect, float volumeScale = 1.0f);
  void Stop();

  void SoundON(Korvane::Message& meg);
  void SoundOFF(Korvane::Message& meg);

  engine::Handle<engine::AudioSourceComponent> audiosource;  // plays every effect
  engine::ClipPointer prop;       // a prop has been obtained
  engine::ClipPointer push;       // a rival is knocked flying
  engine::ClipPointer collision;  // the player's car bumps into a rival
  engine::ClipPointer click;      // a button is pressed

 private:
  bool listening = false;
};
