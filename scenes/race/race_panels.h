// The race interface on one canvas: the start panel with the portrait slots, the waiting
// hint and the countdown pictures; the in-race panel with the pause button, the progress bar,
// the place, lap and coin figures and the sound and vibration switches; the pause panel; and
// the win and lose panels with their texts and buttons. A 720 x 1080 layout screen stays wholly visible on every screen shape, so phones
// from 9:16 to 9:21 and a landscape window all show every control.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "game/progression/game_play_part.h"
#include "game/progression/race_pause.h"
#include "game/progression/start_ui.h"
#include "engine/ui/ui_text.h"

namespace scenes {

// Sort orders of the race's canvases: what follows the cars (name tags, the pick-up roller)
// draws under the panels, never over the top corner's switches.
inline constexpr int kPanelsSortOrder = 0;
inline constexpr int kFollowersSortOrder = -1;

// A canvas laid out as the race panels' are, on `holder`.
engine::Canvas* AddRaceCanvas(engine::GameObject* holder, int sortOrder);

// The figures under the progress bar, which the race's display keeps up to date.
struct RaceFigures {
  engine::UiText* place = nullptr;  // "2/6"
  engine::UiText* lap = nullptr;    // "1/3"
  engine::UiText* coins = nullptr;  // coins taken in this race
};

struct RacePanels {
  StartUI* start = nullptr;             // on "StartPanel"
  engine::Transform* gaming = nullptr;  // "GamingPanel", whose child "Slider" is the progress bar
  engine::GameObject* win = nullptr;    // "WinPanel": "Rank/Value", "Money/Value", Continue (the next race), Exit
  engine::GameObject* lose = nullptr;   // "LosePanel": Restart, Exit
  engine::GameObject* pausePanel = nullptr;   // "PausePanel": "Box/Resume", "Box/Restart", "Box/Exit"
  engine::GameObject* pauseButton = nullptr;  // "GamingPanel/PauseButton"
  RacePause* pause = nullptr;                 // on the canvas
  RaceFigures figures;
};

// `aiCars` holds one slot per rival; the start panel gets a portrait slot for each and one
// for the player, and each rival's name tag is pinned over its car.
RacePanels BuildRacePanels(engine::Transform* aiCars, int rivalCount);

// Binds the panels' buttons to the game flow's actions.
void WirePanelButtons(const RacePanels& panels, GamePlayPart* part);

}  // namespace scenes
