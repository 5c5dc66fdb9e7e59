// The base of the showroom's flat decorations built in code (bars and ring arcs): it owns the
// vertex, index and texture-coordinate lists a shape fills, and hands them to the mesh its
// object draws. The mesh is rewritten in place, so a shape tweened every frame keeps its
// GPU buffers.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/render/mesh_renderer.h"

class PrimitiveBase : public engine::Component {
 public:
  engine::Vector3 offset{0.0f};                     // added to every vertex, local
  engine::Handle<engine::Transform> cacheTransform;  // its own transform

  // Builds the shape from the fields the scene set.
  void Awake() override;
  // Takes its transform and its object's renderer (adding one when the scene gave none) and
  // gives the renderer a new, empty mesh.
  void Init();

 protected:
  PrimitiveBase() = default;
  PrimitiveBase(const PrimitiveBase&) = default;

  virtual void InitMesh() {}
  virtual void UpdateShape() {}
  // Copies the lists into the mesh (a new one if the renderer lost its mesh). Normals are
  // left to the mesh, which points them up: the shapes lie in the local x-z plane.
  void UpdateMesh();

  engine::Handle<engine::MeshRenderer> meshFilter;  // holds the mesh the object draws
  std::vector<engine::Vector3> vertices;           // local positions
  std::vector<int> triangles;                      // three vertex indices per triangle
  std::vector<glm::vec2> uvs;                      // one per vertex
};
