// A collider made of a mesh's triangles, for pointer rays and ray casts that must meet the
// surface as drawn (a car's bonnet, not the box round the car). Contacts and overlaps see
// the box round the triangles. Placed by its object's position, rotation and scale.
//
// Added to an object that draws a mesh, it takes that mesh when enabled, so
// `object->AddComponent<MeshCollider>()` is enough. The triangles are read when the mesh is
// assigned: after editing a mesh's vectors, assign it again to see the new shape.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/triangle_mesh.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshCollider final : public Behaviour<MeshCollider, Collider> {
 public:
  // The mesh whose triangles are hit; empty: the object's MeshRenderer's, taken when enabled.
  std::shared_ptr<Mesh> sharedMesh;

  ColliderShape Shape() const override;
  void OnEnable() override;
  // The triangles as last read from sharedMesh (empty before the first read).
  const TriangleMesh& triangles() const { return *Triangles(); }

 private:
  const std::shared_ptr<const TriangleMesh>& Triangles() const;

  // Read again only when sharedMesh is replaced: the physics asks for the shape every step.
  mutable std::shared_ptr<const Mesh> readFrom_;
  mutable std::shared_ptr<const TriangleMesh> triangles_;
};

}  // namespace engine
