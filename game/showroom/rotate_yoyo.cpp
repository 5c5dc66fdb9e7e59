/*
 * Rocks the object with a tween that starts itself again on completion.
 */
#include "game/showroom/rotate_yoyo.h"

#include "engine/tween/tweens.h"

void RotateYoyo::Start() {
  cacheTransform = &transform();
  Rotate();
}

void RotateYoyo::Rotate() {
  if (!cacheTransform) return;
  // Two yoyo loops make one trip out and back, so the next run starts from the same pose.
  engine::Tweens::LocalRotate(cacheTransform.get(), targetAngle, duration)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetLink(this)
      .OnComplete([this] { Rotate(); });
}
