// The colour ring's pop: swatches grow in one after another, and shrink away the same way.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class ColorWheelAnim final : public engine::Behaviour<ColorWheelAnim> {
 public:
  using Targets = std::vector<engine::Handle<engine::Transform>>;

  static constexpr float kSwatchSeconds = 0.08f;  // one swatch's grow or shrink
  static constexpr float kSwatchStagger = 0.04f;  // the wait between one swatch and the next

  void SetBeginState(const Targets& targets);
  void PlayForward(const Targets& targets);
  // `done` runs when the last swatch has shrunk; with no swatches it never runs.
  void PlayBackward(const Targets& targets, std::function<void()> done);

 private:
  void ScaleAll(const Targets& targets, float scale, const std::function<void()>& done);
};
