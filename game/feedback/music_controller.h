// The background music: one tune for the garage, one for races; starting either replaces
// whatever was playing. Kept for the whole run; muted by the sound switch.
#pragma once

#include "engine/audio/audio_source_component.h"
#include "engine/audio/clip.h"
#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"

class MusicController final : public Korvane::SceneSingleton<MusicController> {
 public:
  static constexpr float kMusicVolume = 0.3f;

  void Start() override;
  void OnDestroy() override;

  void BG_Menu() { PlayMusic(menuScene); }
  void BG_Play() { PlayMusic(playScene); }

  void MusicON(Korvane::Message& meg);
  void MusicOFF(Korvane::Message& meg);

  engine::Handle<engine::AudioSourceComponent> audiosource;  // plays the music; its loop setting is the scene's
  engine::ClipPointer menuScene;  // music of the garage
  engine::ClipPointer playScene;  // music while racing

 private:
  void PlayMusic(const engine::ClipPointer& music);

  bool listening = false;
};
