// A marker that tilts with the camera: it faces the way the camera looks but keeps only the
// pitch, so it leans back and forth as the camera does and never turns or rolls.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

class FaceToCamare final : public engine::Behaviour<FaceToCamare> {
 public:
  void Start() override;
  void Update() override;

  engine::Handle<engine::Transform> camere;  // the main camera's transform, taken on start
};
