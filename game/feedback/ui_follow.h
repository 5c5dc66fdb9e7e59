// Pins an interface element over a 3D object: after everything has moved, the object's
// screen point becomes the element's position, measured from the screen centre. Given an
// alpha group, it also hides the element while the object cannot be seen: behind the
// camera, off the screen, or farther than `hideBeyond`; given `fullSizeDepth`, it shrinks
// the element as the object goes farther, as the object itself looks smaller.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/camera_component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/progression/content.h"

class UIfollow final : public engine::Behaviour<UIfollow> {
 public:
  void LateUpdate() override;

  // A screen point measured from the centre of `screen` instead, z (the depth) kept.
  static engine::Vector3 ScreenOffset(engine::Vector3 screenPoint, const Content& screen);
  // Whether a screen point (pixels from the bottom left, z the depth in front of the camera)
  // can be seen on a screen of `screen` pixels: in front of the near plane, on the screen
  // and, unless `farthest` is 0, no deeper than it.
  static bool InSight(engine::Vector3 screenPoint, glm::vec2 screen, float nearPlane, float farthest);

  engine::Handle<engine::Camera> m_camera;     // unset: the main camera
  engine::Handle<engine::Transform> m_target;  // the followed object
  engine::Handle<engine::UiRect> m_ui;         // the element placed over it
  engine::Vector3 position_sp{0.0f};           // the last position worked out
  engine::Handle<engine::AlphaGroup> visibility;  // unset: the element always shows
  float hideBeyond = 0.0f;                        // depth past which it hides; 0: never
  // Depth up to which the element keeps its full size; past it the element shrinks with the
  // depth, to half its size at twice this depth and no smaller. 0: always full size.
  float fullSizeDepth = 0.0f;

  // The element's scale for a point at `depth` in front of the camera.
  static float ScaleAtDepth(float depth, float fullSizeDepth);

 private:
  const engine::Canvas* CanvasOf(const engine::UiRect& ui);

  engine::Handle<engine::Canvas> canvas_;  // the element's canvas, found on first use
};
