// The 32 named layers objects live on, masks that select layers for queries, and the
// table of which layers may touch each other.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static const std::string& LayerToName(int layer);
  // Scenes name their layers at start-up; out-of-range layers are ignored.
  static void SetName(int layer, std::string_view name);
  // Back to the built-in names (tests and scene reloads start from a known table).
  static void ResetNames();
};

struct LayerMask {
  std::uint32_t value = 0;  // bit n set: layer n is selected

  static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return LayerMask{0u}; }
  // Unknown names select nothing, so a typo in a scene makes a query miss rather than hit everything.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < Layers::kCount && ((value >> layer) & 1u) != 0;
  }
};

// Symmetric 32 x 32 table; by default every layer collides with every layer.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix();

  void Ignore(int a, int b, bool ignore);
  // Inline: every candidate pair and every static a body is pushed out of asks this.
  bool IsIgnored(int a, int b) const {
    if (a < 0 || a >= Layers::kCount || b < 0 || b >= Layers::kCount) return true;
    return ((collides_[a] >> b) & 1u) == 0;
  }
  bool Collides(int a, int b) const { return !IsIgnored(a, b); }
  // Every layer that `layer` touches, one bit each.
  std::uint32_t CollidesWith(int layer) const {
    return layer >= 0 && layer < Layers::kCount ? collides_[layer] : 0u;
  }

 private:
  std::array<std::uint32_t, Layers::kCount> collides_;  // row a, bit b: a and b touch
};

}  // namespace engine
