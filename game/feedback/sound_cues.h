// Ties the game's moments to its sounds, so that race code never calls the sound controllers:
// garage music when the garage opens and race music when a race scene opens, the start
// signal, the win and lose jingles with their voices and the prop box, heard from the bus;
// coins, bumps and rockets, heard from the race's contact hook. One for the whole run, like
// the sound controllers.
#pragma once

#include <limits>

#include "engine/audio/clip.h"
#include "engine/core/scene.h"
#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"
#include "game/race/contact_feedback.h"

class SoundCues final : public Korvane::SceneSingleton<SoundCues> {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The cues made with the sound players, or null while there are none: the road's sounds
  // ask for them every time and must not make a silent set mid-race.
  static SoundCues* Made() {
    SoundCues* cues = _instance.get();
    return cues && !cues->destroyed() ? cues : nullptr;
  }

  // Music by the scene that opened: the garage's tune there, the race tune in race scenes.
  void SceneOpened(const engine::Scene& scene);
  // The sound of a moment of the road. Bumps closer together than `bumpGapSeconds` play once,
  // so that cars scraping along each other thud now and then rather than at every step.
  void RoadSound(ContactFeedback::Sound sound);

  int menuSceneIndex = 1;        // the garage's build index
  int firstRaceSceneIndex = 2;   // race scenes have this build index or a higher one
  engine::ClipPointer start;     // the race starts
  engine::ClipPointer win;       // jingle of a won race, before the praise
  engine::ClipPointer lose;      // jingle of a lost race
  engine::ClipPointer rocket;    // a rocket is fired
  engine::ClipPointer blast;     // a rocket explodes
  engine::ClipPointer coin;      // the player takes a coin
  float bumpGapSeconds = 0.4f;   // the shortest time between two bump sounds

 private:
  void GameStart(Korvane::Message&);
  void GameWin(Korvane::Message&);
  void GameLose(Korvane::Message&);
  void PropGet(Korvane::Message&);
  void Listen(bool subscribe);

  bool listening = false;
  float lastBumpTime = -std::numeric_limits<float>::infinity();  // game time of the last bump heard
};
