/*
 * Draws a fresh duration and delay from the configured ranges; the derived animations ask for one
 * pair per member.
 */
#include "game/showroom/mesh_anim_base.h"

#include "engine/core/random.h"

MeshAnimBase::Timing MeshAnimBase::DrawTiming() const {
  const float duration = engine::Random::Range(minDuration, maxDuration);
  const float delay = engine::Random::Range(minDelay, maxDelay);
  return {duration, delay};
}
