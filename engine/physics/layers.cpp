/*
 * Keeps one process-wide table of layer names, turns names into masks, and edits the matrix of
 * layers that may touch. Lookups, renames and resets all go through Names(), which fills the table
 * with the built-in names on first use.
 */
#include "engine/physics/layers.h"

namespace engine {
namespace {

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

std::array<std::string, Layers::kCount> BuiltInNames() {
  std::array<std::string, Layers::kCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = BuiltInNames();
  return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them,
  // layer 3 in the built-in table.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int layer = 0; layer < kCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  static const std::string empty;
  return InRange(layer) ? Names()[layer] : empty;
}

void Layers::SetName(int layer, std::string_view name) {
  if (InRange(layer)) Names()[layer] = std::string(name);
}

void Layers::ResetNames() { Names() = BuiltInNames(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    const int layer = Layers::NameToLayer(name);
    // "Default" and "Water" are layers 0 and 4, giving 1 | 16 = 17.
    if (layer >= 0) mask.value |= 1u << layer;
  }
  return mask;
}

LayerCollisionMatrix::LayerCollisionMatrix() { collides_.fill(0xFFFFFFFFu); }

void LayerCollisionMatrix::Ignore(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) return;
  if (ignore) {
    // Both rows change together to keep the table symmetric: ignoring 2 and 5 clears bit 5 of row
    // 2 and bit 2 of row 5.
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  } else {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  }
}

}  // namespace engine
