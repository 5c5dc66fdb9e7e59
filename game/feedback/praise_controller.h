// The voice that cheers a won race or sighs at a lost one. Kept for the whole run; muted by
// the sound switch.
#pragma once

#include "engine/audio/audio_source_component.h"
#include "engine/audio/clip.h"
#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"

class PraiseController final : public Korvane::SceneSingleton<PraiseController> {
 public:
  void Start() override;
  void OnDestroy() override;

  void GameWin();
  void GameFail();
  void Stop();

  void PraiseON(Korvane::Message& meg);
  void PraiseOFF(Korvane::Message& meg);

  engine::Handle<engine::AudioSourceComponent> audiosource;  // plays the voices
  engine::ClipPointer win;   // voice for a won race
  engine::ClipPointer fail;  // voice for a lost race

 private:
  void Say(const engine::ClipPointer& voice);

  bool listening = false;
};
