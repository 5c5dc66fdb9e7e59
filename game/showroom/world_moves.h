// Tweens of a part's place in the world, whatever its parents: the exploded view and the
// flares move parts out from and back to points of the world, one axis at a time when each
// axis has its own ease.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/tween/tween.h"

// Moves one world coordinate (0 x, 1 y, 2 z) of `part` to `to` over `duration` seconds.
engine::Tween MoveWorldAxis(engine::Transform* part, int axis, float to, float duration);

// Moves `part` to the world point `to`: a straight move in its parent's space, which is the
// same line while the parent stands still.
engine::Tween MoveWorld(engine::Transform* part, const engine::Vector3& to, float duration);
