// The race interface on one canvas: the start panel with the portrait slots, the waiting
// hint and the countdown pictures; the in-race panel with the progress bar; and the win and
// lose panels with their texts and buttons.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/progression/game_play_part.h"
#include "game/progression/start_ui.h"

namespace scenes {

struct RacePanels {
  StartUI* start = nullptr;             // on "StartPanel"
  engine::Transform* gaming = nullptr;  // "GamingPanel", whose child "Slider" is the progress bar
  engine::GameObject* win = nullptr;    // "WinPanel": "Rank/Value", "Money/Value", Restart, Continue, Exit
  engine::GameObject* lose = nullptr;   // "LosePanel": Restart, Exit
};

// `aiCars` holds one slot per rival; the start panel gets a portrait slot for each and one
// for the player.
RacePanels BuildRacePanels(engine::Transform* aiCars, int rivalCount);

// Binds the panels' buttons to the game flow's actions.
void WirePanelButtons(const RacePanels& panels, GamePlayPart* part);

}  // namespace scenes
