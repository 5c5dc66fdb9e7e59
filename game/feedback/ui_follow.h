// Pins an interface element over a 3D object: after everything has moved, the object's
// screen point becomes the element's position, measured from the screen centre.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/camera_component.h"
#include "engine/ui/ui_rect.h"
#include "game/progression/content.h"

class UIfollow final : public engine::Behaviour<UIfollow> {
 public:
  void LateUpdate() override;

  // A screen point measured from the centre of `screen` instead, z (the depth) kept.
  static engine::Vector3 ScreenOffset(engine::Vector3 screenPoint, const Content& screen);

  engine::Handle<engine::Camera> m_camera;     // unset: the main camera
  engine::Handle<engine::Transform> m_target;  // the followed object
  engine::Handle<engine::UiRect> m_ui;         // the element placed over it
  engine::Vector3 position_sp{0.0f};           // the last position worked out
};
