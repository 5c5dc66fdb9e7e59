// The exploded view's moving parts: every direct child of this object flies out from the
// world origin (along `offsetAxis`, `distance` times its own position) and shrinks away when
// the view opens, then grows back and returns when it closes, each after a random delay.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

class Explode final : public engine::Behaviour<Explode> {
 public:
  engine::Handle<engine::Transform> cacheTransform;         // its own transform
  std::vector<engine::Handle<engine::Transform>> children;  // its direct children, in order
  std::vector<engine::Vector3> originalPoses;               // each child's world position at start
  std::vector<engine::Vector3> originalScales;              // each child's local scale at start
  int childCount = 0;
  float distance = 0.0f;              // how far the parts move out, as a multiple of their position
  engine::Vector3 offsetAxis{0.0f};  // per-axis weight of the outward move

  void Start() override;
  void OnDestroy() override;

  void StartExplode(bool on);
  void Disassamble();
  void Assamble();

 private:
  bool subscribed_ = false;
};
