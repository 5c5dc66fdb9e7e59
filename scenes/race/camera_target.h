// What the race camera chases: a point that goes across the road with the player's car but
// stays at road height, so the camera keeps the car in the middle of a portrait screen and,
// when the car drops off the road, watches it fall instead of diving under the ground after it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace scenes {

class CameraTarget final : public engine::Behaviour<CameraTarget> {
 public:
  void Update() override;

  engine::Handle<engine::Transform> carrier;  // the car's lateral carrier, below this object's parent
};

}  // namespace scenes
