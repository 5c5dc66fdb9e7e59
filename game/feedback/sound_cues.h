// Ties the game's moments to its sounds, so that race code never calls the sound controllers:
// garage music when the garage opens and race music when a race scene opens, the start
// signal, the win and lose jingles with their voices, and the prop box and rocket sounds,
// all heard from the bus. One for the whole run, like the sound controllers.
#pragma once

#include "engine/audio/clip.h"
#include "engine/core/scene.h"
#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"

class SoundCues final : public Korvane::SceneSingleton<SoundCues> {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Music by the scene that opened: the garage's tune there, the race tune in race scenes.
  void SceneOpened(const engine::Scene& scene);

  int menuSceneIndex = 1;        // the garage's build index
  int firstRaceSceneIndex = 2;   // race scenes have this build index or a higher one
  engine::ClipPointer start;     // the race starts
  engine::ClipPointer win;       // jingle of a won race, before the praise
  engine::ClipPointer lose;      // jingle of a lost race
  engine::ClipPointer rocket;    // a rocket is fired

 private:
  void GameStart(Korvane::Message&);
  void GameWin(Korvane::Message&);
  void GameLose(Korvane::Message&);
  void PropGet(Korvane::Message&);
  void PropUse(Korvane::Message&);
  void Listen(bool subscribe);

  bool listening = false;
};
