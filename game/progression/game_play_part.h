// The race scene's level part: dresses the scene when it is created (rivals' pools, road
// texture, sky), starts the countdown, drives the progress bar and offers the panels'
// actions (next level, restart, back to the garage).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/framework/world_instance.h"
#include "game/progression/level_info.h"
#include "game/race/race_level.h"

class GamePlayPart final : public engine::Behaviour<GamePlayPart, RaceLevel> {
 public:
  // The level part created last; the finish line reads targetRing through the race level it
  // registers.
  static inline Korvane::WorldInstance<GamePlayPart> instance;

  void Awake() override;

  // Starts the countdown of the start panel.
  void OnStart();
  // Each frame while the race runs: the progress bar follows the player's laps.
  void OnUpdate();

  // Panel actions, bound to buttons in the scenes.
  void LevelPass();
  void LevelLose();
  void InitGame();
  void RestartGame();
  void ExitGames();

  int TargetRing() const override { return targetRing; }

  std::vector<engine::Handle<LevelInfo>> levels;  // this scene's level records
  engine::Handle<engine::Transform> gamingPanel;  // the in-race panel; its child "Slider" is the bar
  engine::Handle<engine::GameObject> stareBtn;    // the start panel, holding StartUI
  int level = 1;                                  // 1-based entry of levels being played
  int targetRing = 1;                             // laps to complete

 private:
  LevelInfo* CurrentLevel() const;
  void SetProgress(float value) const;
};
