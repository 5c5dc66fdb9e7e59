// A plain camera follower: closes a tenth of the gap to a fixed offset from its target every
// frame and looks at the target.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/types.h"

class SmoothFollow final : public engine::Behaviour<SmoothFollow> {
 public:
  void LateUpdate() override;

  engine::Handle<engine::GameObject> m_Player;  // the object to follow
  engine::Vector3 offset{0.0f};                 // rig position relative to it, in world axes
};
