// The cars of a race, laid out as the car rig describes them: the player's car under
// "Game_Part/Player" and the rivals under "Game_Part/AiCars", each rival in its own slot.
#pragma once

#include "engine/core/game_object.h"
#include "game/feedback/skidmarks.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"
#include "scenes/race/race_track.h"

namespace scenes {

// Where a car stands on the grid and how fast it is set to go.
struct GridPlace {
  float distance = 0.0f;  // along the track from the finish line; behind it is negative
  float lane = 0.0f;      // sideways from the centre line, right positive
  float speed = 20.0f;    // the follower's set speed, units per second
};

struct PlayerCar {
  engine::GameObject* root = nullptr;          // "Player", tagged "Player"
  engine::GameObject* heading = nullptr;       // faces the way the car drives; the camera follows it
  Korvane::PlayerController* controller = nullptr;
  PathFollower* follower = nullptr;
};

// "Skidmarks": the one mesh of every tyre mark of the race, which all cars' wheels feed.
Skidmarks* BuildSkidmarks();

// `reverse`: the race runs the track backwards, so the car is turned to face that way.
// `marks`: where the car's wheels lay their marks when it slides.
PlayerCar BuildPlayerCar(engine::GameObject* gamePart, const RaceTrack& track, const GridPlace& place, bool reverse,
                         Skidmarks* marks);
// Rival `number` (1-based) in slot "AiCars/RivalN".
void BuildRivalCar(engine::GameObject* aiCars, int number, const RaceTrack& track, const GridPlace& place,
                   Skidmarks* marks);

}  // namespace scenes
