// Small value handles to colliders and bodies in a PhysicsWorld: an index and the
// generation of that slot, so an id kept after its target was removed is detected.
#pragma once

#include <cstdint>

namespace engine {

struct ColliderId {
  std::uint32_t index = 0;       // slot in the world's collider table
  std::uint32_t generation = 0;  // 0 never names a live collider

  bool IsNull() const { return generation == 0; }
  friend bool operator==(ColliderId a, ColliderId b) {
    return a.index == b.index && a.generation == b.generation;
  }
  friend bool operator!=(ColliderId a, ColliderId b) { return !(a == b); }
  friend bool operator<(ColliderId a, ColliderId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
  }
};

struct BodyId {
  std::uint32_t index = 0;       // slot in the world's body table
  std::uint32_t generation = 0;  // 0 never names a live body

  bool IsNull() const { return generation == 0; }
  friend bool operator==(BodyId a, BodyId b) {
    return a.index == b.index && a.generation == b.generation;
  }
  friend bool operator!=(BodyId a, BodyId b) { return !(a == b); }
};

}  // namespace engine
