// Tyre marks on the road, all in one mesh: a ring of 2048 sections, each a quad joining it to
// the section before it on the same strip, so the oldest marks are overwritten first. Wheels
// add sections through AddSkidMark; the mesh is uploaded at most once a frame. The engine's
// meshes carry no tangents, so a section's sideways direction stays in the section.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

// One slot of the ring: a point along a strip and the edges of the mark there.
struct MarkSection {
  engine::Vector3 Pos{0.0f};      // centre of the mark, lifted off the ground
  engine::Vector3 Normal{0.0f};   // the ground's normal
  glm::vec4 Tangent{0.0f};        // the strip's sideways direction, w = 1
  engine::Vector3 Posl{0.0f};     // left edge point
  engine::Vector3 Posr{0.0f};     // right edge point
  std::uint8_t Intensity = 0;     // how dark, 0..255
  int LastIndex = -1;             // slot of the section before it on its strip; -1 starts a strip
};

class Skidmarks final : public engine::Behaviour<Skidmarks> {
 public:
  static constexpr int MAX_MARKS = 2048;
  static constexpr float GROUND_OFFSET = 0.02f;
  static constexpr float MIN_DISTANCE = 0.25f;
  static constexpr float MIN_SQR_DISTANCE = MIN_DISTANCE * MIN_DISTANCE;

  void Start() override;
  void LateUpdate() override;

  // Adds a section at `pos` continuing the strip whose last section is `lastIndex` (-1 starts
  // one). Returns the slot written, `lastIndex` when the point is too close to add, or -1
  // for a negative intensity.
  int AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, int lastIndex);

  const MarkSection& section(int slot) const { return skidmarks[static_cast<size_t>(slot)]; }
  const std::shared_ptr<engine::Mesh>& mesh() const { return marksMesh; }

  std::shared_ptr<engine::Material> skidmarksMaterial;  // how the marks look
  float MARK_WIDTH = 0.35f;                             // width of a strip, units
  int markIndex = 0;                                    // next slot to write
  bool meshUpdated = false;                             // buffers changed since the last upload

 private:
  void BuildQuad(int slot);
  void NoteChanged(int slot);

  std::vector<MarkSection> skidmarks;
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector3> normals;
  std::vector<std::array<std::uint8_t, 4>> colors;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> triangles;
  std::shared_ptr<engine::Mesh> marksMesh;
  int changedFrom = MAX_MARKS;  // first and last slot written since the last upload
  int changedTo = -1;
};
