// One level record of a race scene: the player's follower, whose progress feeds the
// progress bar, and the group of AI cars raced in that level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/race/path_follower.h"

class LevelInfo final : public engine::Behaviour<LevelInfo> {
 public:
  engine::Handle<PathFollower> player;             // the player car's follower
  engine::Handle<engine::GameObject> aiCarList;    // the AI cars of this level
};
