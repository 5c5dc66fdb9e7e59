// Keeps the car on show as wide on screen as on a 9:16 phone: on a narrower, taller phone the
// camera's vertical field of view opens up, so the car never grows into what stands beside it
// (the garage's arrows, the showroom's drawings);
// on a wider screen (a landscape window) the view is left as the scene set it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/camera_component.h"

namespace scenes {

class ShowcaseFraming final : public engine::Behaviour<ShowcaseFraming> {
 public:
  void Start() override;
  void LateUpdate() override;

  // The vertical field of view, degrees, that shows on a screen of `aspect` (width over
  // height) what `fieldOfView` shows on a 9:16 one, never less than `fieldOfView`.
  static float FieldOfViewFor(float fieldOfView, float aspect);

  engine::Handle<engine::Camera> camera;  // the garage's or the showroom's camera

 private:
  float designed_ = 0.0f;  // the field of view the scene gave the camera
};

}  // namespace scenes
