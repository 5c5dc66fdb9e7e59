// Target markers on the road: each listed road object holds numbered markers, and a scene
// event shows the one the stored target level names. Lap counting has no part in it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class RoadInfo final : public engine::Behaviour<RoadInfo> {
 public:
  // For scene events; nothing in the game calls it. Shows every listed object, hides its
  // markers 1 to `avatarCount` and then shows the marker of the stored target level.
  void ShowTarget(int avatarCount);

  std::vector<engine::Handle<engine::GameObject>> TargetList;  // road objects with markers under "Target_Toilet"
};
