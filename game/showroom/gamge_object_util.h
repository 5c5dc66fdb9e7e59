// Two small helpers of the showroom: a per-axis product of vectors (how far exploded parts
// move on each axis) and "this component, added first if missing".
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"

class GamgeObjectUtil {
 public:
  static engine::Vector3 MultiplayEachElement(const engine::Vector3& a, const engine::Vector3& b) { return a * b; }

  // The component T of `go`, added first when it has none; null for no object.
  template <class T>
  static T* AddComponentIfNotHave(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* found = go->GetComponent<T>()) return found;
    return go->AddComponent<T>();
  }
};
