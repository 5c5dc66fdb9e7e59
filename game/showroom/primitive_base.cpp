#include "game/showroom/primitive_base.h"

#include <memory>

#include "engine/core/game_object.h"

void PrimitiveBase::Awake() {
  Init();
  InitMesh();
}

void PrimitiveBase::Init() {
  cacheTransform = &transform();
  engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
  meshFilter = renderer;
  renderer->mesh = std::make_shared<engine::Mesh>();
}

void PrimitiveBase::UpdateMesh() {
  if (!meshFilter) return;
  if (!meshFilter->mesh) meshFilter->mesh = std::make_shared<engine::Mesh>();
  engine::Mesh& mesh = *meshFilter->mesh;
  // Assigning into the mesh's own lists reuses their room: no allocation once they are big
  // enough, however often the shape changes.
  mesh.positions.assign(vertices.begin(), vertices.end());
  mesh.indices.assign(triangles.begin(), triangles.end());
  mesh.uvs.assign(uvs.begin(), uvs.end());
  mesh.MarkDirty();
}
