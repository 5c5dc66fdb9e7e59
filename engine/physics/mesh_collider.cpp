/*
 * Gives a mesh's triangles to the physics as a collider shape, built on first use and again when
 * another mesh is assigned.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshCollider::OnEnable() {
  if (!sharedMesh)
    if (const MeshRenderer* renderer = gameObject()->GetComponent<MeshRenderer>()) sharedMesh = renderer->mesh;
  Collider::OnEnable();
}

const std::shared_ptr<const TriangleMesh>& MeshCollider::Triangles() const {
  // With no mesh both pointers are null and equal, so the second test makes the first call set the
  // empty triangles.
  if (sharedMesh != readFrom_ || !triangles_) {
    readFrom_ = sharedMesh;
    triangles_ = sharedMesh ? std::make_shared<const TriangleMesh>(sharedMesh->positions, sharedMesh->indices)
                            : TriangleMesh::Empty();
  }
  return triangles_;
}

ColliderShape MeshCollider::Shape() const { return ColliderShape::Mesh(Triangles()); }

}  // namespace engine
