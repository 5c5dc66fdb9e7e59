// A number that counts up as objects are made. Things sorted into groups (materials and
// meshes in a frame's draw list, canvases of one sort order) go in the order they were made,
// never in the order of their addresses, which shift whenever any class grows a member, so
// that a seeded run draws the same picture on every build.
#pragma once

#include <cstdint>

namespace engine {

class CreationOrder {
 public:
  CreationOrder() noexcept : value_(next_++) {}
  // A copy (or a moved-into object) is a new object, made now; assigning keeps its place.
  CreationOrder(const CreationOrder&) noexcept : CreationOrder() {}
  CreationOrder& operator=(const CreationOrder&) noexcept { return *this; }

  std::uint64_t value() const { return value_; }

 private:
  static inline std::uint64_t next_ = 0;
  std::uint64_t value_;
};

}  // namespace engine
