/*
 * Builds tyre marks as quads in one mesh of fixed size. AddSkidMark fills the section at markIndex
 * and links it to the one the caller names; BuildQuad then writes its vertices and indices into
 * local arrays, at positions derived from the slot. NoteChanged widens the range of touched slots,
 * and LateUpdate copies that range into the mesh. Start must run first because it sizes
 * everything: until then AddSkidMark returns -1 and LateUpdate does nothing.
 */
#include "game/feedback/skidmarks.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"

namespace {

constexpr float kTinyLength = 0.00001f;
// Slot s owns vertices from 4s and indices from 6s, so slot 10 starts at vertex 40 and index 60.
constexpr size_t kVertices = Skidmarks::MAX_MARKS * 4;
constexpr size_t kIndices = Skidmarks::MAX_MARKS * 6;

glm::vec4 ToColor(const std::array<std::uint8_t, 4>& bytes) {
  return glm::vec4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.0f;
}

}  // namespace

void Skidmarks::Start() {
  skidmarks.assign(MAX_MARKS, MarkSection{});
  vertices.assign(kVertices, engine::Vector3(0.0f));
  normals.assign(kVertices, engine::Vector3(0.0f));
  colors.assign(kVertices, {0, 0, 0, 0});
  uvs.assign(kVertices, glm::vec2(0.0f));
  // With every index 0 the triangles have no area, so slots not yet written draw nothing.
  triangles.assign(kIndices, 0);
  marksMesh = std::make_shared<engine::Mesh>();
  marksMesh->name = "Skidmarks";
  // The mesh gets its full size here because LateUpdate copies by position and never grows these
  // buffers.
  marksMesh->positions.resize(kVertices);
  marksMesh->normals.resize(kVertices);
  marksMesh->colors.resize(kVertices);
  marksMesh->uvs.resize(kVertices);
  marksMesh->indices.resize(kIndices);
  engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
  renderer->mesh = marksMesh;
  renderer->material = skidmarksMaterial;
}

int Skidmarks::AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex) {
  if (skidmarks.empty()) return -1;
  if (intensity > 1.0f) {
    intensity = 1.0f;
  } else if (intensity < 0.0f) {
    return -1;
  }
  if (lastIndex < -1 || lastIndex >= MAX_MARKS) lastIndex = -1;
  if (lastIndex > 0) {
    const engine::Vector3 step = pos - skidmarks[lastIndex].Pos;
    // Squares are compared, 0.25 * 0.25 = 0.0625, to save a square root. Returning lastIndex lets
    // the caller go on from the same section without using up a slot.
    if (glm::dot(step, step) < MIN_SQR_DISTANCE) return lastIndex;
  }
  MarkSection& current = skidmarks[markIndex];
  current.Pos = pos + normal * GROUND_OFFSET;
  current.Normal = normal;
  // The fraction is cut off: 0.5 gives 127. The limits above keep the result within a byte.
  current.Intensity = static_cast<std::uint8_t>(intensity * 255.0f);
  current.LastIndex = lastIndex;
  if (lastIndex != -1) {
    MarkSection& last = skidmarks[lastIndex];
    // The cross product of the travel direction and the ground normal points across the strip. At
    // the default width of 0.35 each edge lies 0.175 from the centre.
    const engine::Vector3 sideways = glm::cross(current.Pos - last.Pos, normal);
    const float length = glm::length(sideways);
    // A point that moved only along the normal has no sideways direction; the zero vector avoids a
    // division by zero and puts both edges on the centre.
    const engine::Vector3 side = length > kTinyLength ? sideways / length : engine::Vector3(0.0f);
    current.Posl = current.Pos + side * MARK_WIDTH * 0.5f;
    current.Posr = current.Pos - side * MARK_WIDTH * 0.5f;
    current.Tangent = glm::vec4(side, 1.0f);
    // A strip's first section takes the second's edges, so the first quad starts at full width.
    if (last.LastIndex == -1) {
      last.Tangent = current.Tangent;
      last.Posl = current.Pos + side * MARK_WIDTH * 0.5f;
      last.Posr = current.Pos - side * MARK_WIDTH * 0.5f;
    }
  }
  // The quad reads the edges set above, so it is built last, before markIndex moves on.
  BuildQuad(markIndex);
  const int written = markIndex;
  markIndex = (markIndex + 1) % MAX_MARKS;
  return written;
}

void Skidmarks::BuildQuad(int slot) {
  const MarkSection& current = skidmarks[slot];
  const size_t v = static_cast<size_t>(slot) * 4;
  const size_t t = static_cast<size_t>(slot) * 6;
  if (current.LastIndex == -1) {
    // A strip's first section draws nothing, but its slot may still hold a quad of a mark
    // the ring has just overwritten: that mark is gone, so its triangles are folded away.
    if (triangles[t] == triangles[t + 1]) return;
    // A drawn quad begins with v and v + 2, so two equal leading indices mean the slot is already
    // folded. Six copies of v leave both triangles without area.
    std::fill(triangles.begin() + static_cast<std::ptrdiff_t>(t), triangles.begin() + static_cast<std::ptrdiff_t>(t + 6),
              static_cast<std::uint32_t>(v));
    NoteChanged(slot);
    return;
  }
  const MarkSection& last = skidmarks[current.LastIndex];
  vertices[v] = last.Posl;
  vertices[v + 1] = last.Posr;
  vertices[v + 2] = current.Posl;
  vertices[v + 3] = current.Posr;
  for (size_t i = 0; i < 4; ++i) {
    const MarkSection& from = i < 2 ? last : current;
    normals[v + i] = from.Normal;
    // Darkness travels in alpha over black, so a quad blends from the previous section's intensity
    // to this one's.
    colors[v + i] = {0, 0, 0, from.Intensity};
  }
  uvs[v] = {0, 0};
  uvs[v + 1] = {1, 0};
  uvs[v + 2] = {0, 1};
  uvs[v + 3] = {1, 1};
  const std::uint32_t first = static_cast<std::uint32_t>(v);
  // Two triangles with the same winding share the diagonal; slot 1 gives 4, 6, 5 and 6, 7, 5.
  const std::uint32_t quad[] = {first, first + 2, first + 1, first + 2, first + 3, first + 1};
  for (size_t i = 0; i < 6; ++i) triangles[t + i] = quad[i];
  NoteChanged(slot);
}

// Keeps one span, not a list: writing slots 2047 and 0 in the same frame makes LateUpdate copy the
// whole ring.
void Skidmarks::NoteChanged(int slot) {
  meshUpdated = true;
  changedFrom = std::min(changedFrom, slot);
  changedTo = std::max(changedTo, slot);
}

void Skidmarks::LateUpdate() {
  if (!meshUpdated || !marksMesh) return;
  meshUpdated = false;
  // Only the slots written since the last upload are copied: a frame adds a few quads to a
  // ring of thousands. The mesh's buffers keep their size, so this allocates nothing.
  const auto from = static_cast<std::ptrdiff_t>(changedFrom), to = static_cast<std::ptrdiff_t>(changedTo) + 1;
  // An empty range again: the next slot noted becomes both ends. `from` and `to` already hold the
  // old one, so slots 5 to 7 copy vertices 20 to 31.
  changedFrom = MAX_MARKS;
  changedTo = -1;
  const auto copy = [from, to](const auto& source, auto& target, std::ptrdiff_t perSlot) {
    std::copy(source.begin() + from * perSlot, source.begin() + to * perSlot, target.begin() + from * perSlot);
  };
  copy(vertices, marksMesh->positions, 4);
  copy(normals, marksMesh->normals, 4);
  copy(uvs, marksMesh->uvs, 4);
  copy(triangles, marksMesh->indices, 6);
  // Colours are bytes here and floats in the mesh, so they are converted one by one.
  for (std::ptrdiff_t i = from * 4; i < to * 4; ++i) marksMesh->colors[static_cast<size_t>(i)] = ToColor(colors[static_cast<size_t>(i)]);
  marksMesh->MarkDirty();
}
