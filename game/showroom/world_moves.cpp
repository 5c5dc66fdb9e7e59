/*
 * Tweens aimed at world points; both look at the part through its Transform, so a part under a
 * parent needs no special care from the caller.
 */
#include "game/showroom/world_moves.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

engine::Tween MoveWorldAxis(engine::Transform* part, int axis, float to, float duration) {
  return engine::Tweens::To([part, axis] { return part->position()[axis]; },
                            [part, axis](float value) {
                              // The position is read afresh on each step and one axis replaced, so
                              // tweens running on the other axes keep their progress.
                              engine::Vector3 place = part->position();
                              place[axis] = value;
                              part->SetPosition(place);
                            },
                            to, duration, part->gameObject());
}

engine::Tween MoveWorld(engine::Transform* part, const engine::Vector3& to, float duration) {
  const engine::Transform* parent = part->parent();
  // The target is converted once, when the tween is made; without a parent, local and world space
  // are the same.
  return engine::Tweens::LocalMove(part, parent ? parent->InverseTransformPoint(to) : to, duration);
}
