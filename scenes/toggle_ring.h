// The ring of two arcs round each showroom toggle: drawn in the world just before the camera,
// where it frames the button on screen, and swept closed and open again by the button's
// animation. It is drawn in the canvas's reference pixels and placed again every frame from
// the camera's field of view, so it stays on its button when a resized window opens the view.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera_component.h"
#include "game/showroom/button_anim.h"

namespace scenes {

class ToggleRing final : public engine::Behaviour<ToggleRing> {
 public:
  void LateUpdate() override;

  engine::Handle<engine::Camera> camera;  // the ring hangs under it
  float offsetX = 0.0f;                   // its button's middle from the screen's, reference pixels

 private:
  float unit_ = 0.0f;  // units a reference pixel at its depth, as last placed
};

void BuildToggleRing(engine::Camera* camera, ButtonAnim* button, float offsetX);

}  // namespace scenes
