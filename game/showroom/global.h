// The showroom's main camera, reachable from any of its components.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera_component.h"
#include "game/framework/world_instance.h"

class Global final : public engine::Behaviour<Global> {
 public:
  static inline Korvane::WorldInstance<Global> Instance;  // the scene's one, from its creation to its end

  engine::Handle<engine::Transform> mainCameraTranfom;  // the orbit camera's transform
  engine::Handle<engine::Camera> mainCamera;            // the orbit camera

  void Awake() override { Instance = this; }
};
