/*
 * Bakes draw items into merged world-space meshes, one for each pair of material and ground cell.
 * Build finds or opens the group for each item, appends the transformed geometry to that group's
 * mesh, and finally emits one draw item per group.
 */
#include "engine/render/static_batch.h"

#include <cstdint>

namespace engine {

namespace {

void AppendInWorld(Mesh& target, const DrawItem& item) {
  const Mesh& source = *item.mesh;
  // Source indices count from zero, so they are shifted by the vertices already merged: after 24
  // vertices, index 2 becomes 26.
  auto base = static_cast<std::uint32_t>(target.positions.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  for (std::size_t i = 0; i < source.positions.size(); ++i) {
    target.positions.push_back(glm::vec3(item.model * glm::vec4(source.positions[i], 1.0f)));
    glm::vec3 normal = source.normals.empty() ? glm::vec3(0.0f, 1.0f, 0.0f) : source.normals[i];
    target.normals.push_back(glm::normalize(normalMatrix * normal));
    // White stands in for missing colours, leaving just the tint.
    glm::vec4 color = source.colors.empty() ? glm::vec4(1.0f) : source.colors[i];
    target.colors.push_back(color * item.tint);
    target.uvs.push_back(source.uvs.empty() ? glm::vec2(0.0f) : source.uvs[i]);
  }
  for (std::uint32_t index : source.indices) target.indices.push_back(base + index);
}

}  // namespace

StaticBatch StaticBatch::Build(std::span<const DrawItem> items, float cellSize) {
  struct Group {
    const Material* material;
    glm::ivec2 cell;
  };
  StaticBatch batch;
  std::vector<Group> groups;
  for (const DrawItem& item : items) {
    if (item.mesh == nullptr || item.material == nullptr) continue;
    glm::ivec2 cell(0);
    if (cellSize > 0.0f) {
      glm::vec3 centre = TransformBounds(item.mesh->bounds(), item.model).Center();
      // Floor keeps cells equal in size across zero: with size 50, x = -10 falls in cell -1, where
      // plain truncation would give 0.
      cell = glm::ivec2(glm::floor(glm::vec2(centre.x, centre.z) / cellSize));
    }
    std::size_t slot = 0;
    while (slot < groups.size() && (groups[slot].material != item.material || groups[slot].cell != cell)) {
      ++slot;
    }
    // Groups and meshes grow together, so one slot indexes both.
    if (slot == groups.size()) {
      groups.push_back({item.material, cell});
      batch.meshes_.push_back(std::make_unique<Mesh>());
      batch.meshes_.back()->name = "static batch of " + item.material->name;
    }
    AppendInWorld(*batch.meshes_[slot], item);
  }
  for (std::size_t slot = 0; slot < groups.size(); ++slot) {
    batch.meshes_[slot]->RecalculateBounds();
    // Transform and tint are already in the vertices, so both stay neutral here.
    batch.items_.push_back({batch.meshes_[slot].get(), groups[slot].material, glm::mat4(1.0f), glm::vec4(1.0f)});
  }
  return batch;
}

}  // namespace engine
