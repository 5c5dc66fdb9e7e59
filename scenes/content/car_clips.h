// The cars' own motion, laid over their drive along the track: a gentle bob while they wait
// on the grid, a lean while they drive, a stretch at top speed, and a tumble when a race is
// lost. Each moving clip keys the same few properties, so a fade between two of them ends at
// the pose of the one faded to.
#pragma once

#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"

namespace scenes {

// An animation player on `mount` (the node a car body sits on) with "CarIdle", "CarMove"
// and "CarSpeedMax"; it waits for the car to say which to play.
engine::Animation* AddCarAnimations(engine::GameObject* mount);

// The body animator's "Lose" state: the car hops, rolls over once and lands on its roof.
std::shared_ptr<const engine::AnimationClip> CarLoseClip();

}  // namespace scenes
