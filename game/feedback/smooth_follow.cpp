#include "game/feedback/smooth_follow.h"

#include "engine/math/math.h"

void SmoothFollow::LateUpdate() {
  engine::GameObject* player = m_Player.get();
  if (!player) return;
  const engine::Vector3 target = player->transform().position();
  const engine::Vector3 now = transform().position();
  // A fixed share per frame, as the game is tuned, whatever the frame's duration.
  const engine::Vector3 moved = now + (target + offset - now) * 0.1f;
  transform().SetPosition(moved);
  transform().SetRotation(engine::LookRotation(engine::NormalizeOrZero(target - moved), engine::kWorldUp));
}
