// A turntable: keeps its object turning about an axis of the object's own at a steady rate,
// as a car on show turns while it is filmed.
#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"

class ZiXuanZhuang final : public engine::Behaviour<ZiXuanZhuang> {
 public:
  void Update() override;

  engine::Vector3 offect{0.0f};  // the axis, in the object's own coordinates; left at zero it does not turn
  float speed = 10.0f;           // degrees per second
};
