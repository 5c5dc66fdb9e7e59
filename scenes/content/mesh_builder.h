// Builds flat-shaded low-poly meshes from boxes, wedges, cylinders, cones and rocks, each
// part in its own colour; the shapes every car, prop and tree of the game is made of.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/math/types.h"
#include "engine/render/mesh.h"

namespace scenes {

class ContentRandom;

class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name);

  // Placement of the parts added next (translation, rotation, uniform or positive scale).
  void SetTransform(const glm::mat4& transform) { transform_ = transform; }
  const glm::mat4& transform() const { return transform_; }

  // `facing` is roughly where the face looks; the corners are put in the winding the
  // renderer treats as the front from that side, so callers need not mind the order.
  void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 facing, engine::Color colour);
  // Corners in order round the quad.
  void AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 facing, engine::Color colour);
  void AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs, glm::vec3 facing,
               engine::Color colour);
  // Corners: the bottom four then the top four, each four going -x-z, +x-z, +x+z, -x+z.
  // Moving corners turns the box into a wedge or a tapered block.
  void AddBlock(const std::array<glm::vec3, 8>& corners, engine::Color colour);
  void AddBox(glm::vec3 centre, glm::vec3 halfSize, engine::Color colour);
  // A box whose top is narrower (`topInset` from each side across x) and shorter in z at
  // the front and back: cabins and noses.
  void AddTaperedBox(glm::vec3 centre, glm::vec3 halfSize, float topInsetX, float topInsetFront,
                     float topInsetBack, engine::Color colour);
  void AddCylinder(glm::vec3 centre, glm::vec3 axis, float radius, float halfLength, int segments,
                   engine::Color side, engine::Color caps);
  // A cone from a base circle to a tip `height` along axis.
  void AddCone(glm::vec3 base, glm::vec3 axis, float radius, float height, int segments, engine::Color colour);
  // A lumpy low-poly ball, squashed to `radii`.
  void AddRock(glm::vec3 centre, glm::vec3 radii, ContentRandom& random, engine::Color colour);

  engine::Mesh Build();

 private:
  glm::vec3 Place(glm::vec3 point) const { return glm::vec3(transform_ * glm::vec4(point, 1.0f)); }
  glm::vec3 Turn(glm::vec3 direction) const { return glm::mat3(transform_) * direction; }
  void Push(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, engine::Color colour);

  engine::Mesh mesh_;
  glm::mat4 transform_{1.0f};
};

// Transform helpers for placing parts.
glm::mat4 Placement(glm::vec3 position, float yawDegrees = 0.0f, float scale = 1.0f);

}  // namespace scenes
