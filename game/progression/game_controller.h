// The race scene's flow: opens the race, drives the progress bar while it runs and closes
// it once, on the first win or loss (stored progress and reward on a win, the panels).
// Each race scene has its own controller, which ends with the scene.
#pragma once

#include "engine/core/game_object.h"
#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"
#include "game/progression/game_play_part.h"
#include "game/race/path_follower.h"

class GameController final : public Korvane::SceneSingleton<GameController> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void GameStart(Korvane::Message& message);
  void GameWin(Korvane::Message& message);
  void GameLose(Korvane::Message& message);
  void RestartGame(Korvane::Message& message);
  // Panel action: play this race again.
  void ReStartGame();

  engine::Handle<engine::GameObject> winUI;    // children "Rank/Value" and "Money/Value" are texts
  engine::Handle<engine::GameObject> loseUI;
  bool isGameStart = false;                    // racing: the progress bar follows the player
  engine::Handle<GamePlayPart> gamePlayPart;   // this scene's level part
  engine::Handle<PathFollower> playPathFollow; // the player car's follower, beside its controller

 private:
  // Only the first win or loss of a race counts; the next GameStart opens a new race.
  bool isGameOver = false;
  int PlayerRank() const;
};
