// The interface's working size in reference pixels: the reference height of the
// interface's scaler, and the width that gives the screen's shape at that height.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/framework/world_instance.h"

class ScreenResize final : public engine::Behaviour<ScreenResize> {
 public:
  static inline Korvane::WorldInstance<ScreenResize> Instance;  // the scene's one, from its creation to its end

  int m_ActiveHeight = 0;                    // working height, reference pixels
  int m_ActiveWidth = 0;                     // working width, reference pixels
  engine::Handle<engine::Canvas> canvasScaler;  // holds the reference resolution
  float m_AspectRatio = 1.0f;                // screen width / screen height

  int activeWidth() const { return m_ActiveWidth; }
  int activeHeight() const { return m_ActiveHeight; }

  void Awake() override { Instance = this; }
  void Start() override;
  // A window resized after the start is measured again, or the labels would be placed for
  // the old shape, away from their parts.
  void Update() override;
  // The working size for a screen of `width` x `height` pixels.
  void Measure(int width, int height);

 private:
  glm::ivec2 measured_{0, 0};  // the screen the working size was measured on, pixels
};
