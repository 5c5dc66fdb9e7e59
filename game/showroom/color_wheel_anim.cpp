/*
 * Scales the colour ring's swatches between nothing and full size, all through one helper that
 * staggers them by index.
 */
#include "game/showroom/color_wheel_anim.h"

#include "engine/tween/tweens.h"

void ColorWheelAnim::SetBeginState(const Targets& targets) {
  for (const auto& target : targets)
    if (target) target->SetLocalScale(glm::vec3(0.0f));
}

void ColorWheelAnim::PlayForward(const Targets& targets) { ScaleAll(targets, 1.0f, nullptr); }

void ColorWheelAnim::PlayBackward(const Targets& targets, std::function<void()> done) {
  ScaleAll(targets, 0.0f, done);
}

void ColorWheelAnim::ScaleAll(const Targets& targets, float scale, const std::function<void()>& done) {
  for (size_t i = 0; i < targets.size(); ++i) {
    // A missing swatch keeps its slot in the stagger: index 3 starts at 0.12 s either way.
    if (!targets[i]) continue;
    // A ring reopened while it still shrinks must not be hidden by the old shrink's end.
    engine::Tweens::Kill(targets[i].get());
    engine::Tween tween = engine::Tweens::Scale(targets[i].get(), glm::vec3(scale), kSwatchSeconds)
                              .SetDelay(static_cast<float>(i) * kSwatchStagger);
    // The last index starts latest, so its end closes the sequence: five swatches take 0.16 + 0.08
    // = 0.24 s.
    if (done && i + 1 == targets.size()) tween.SetLink(this).OnComplete(done);
  }
}
