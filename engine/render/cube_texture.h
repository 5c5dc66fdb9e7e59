// An RGBA8 cube map made from pixels the game generates: six square faces that a shader
// samples by direction (reflections of a studio on car paint). Uploaded on first use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl_object.h"

namespace engine {

// The faces in the order GL numbers them: +x, -x, +y, -y, +z, -z.
inline constexpr int kCubeFaces = 6;

// The direction a shader looks along to land on texel (u, v) of `face`, where u runs left to
// right and v top to bottom across the face, both 0..1. Not normalised.
glm::vec3 CubeFaceDirection(int face, float u, float v);

class CubeTexture {
 public:
  using Faces = std::array<std::vector<std::uint8_t>, kCubeFaces>;

  // Each face holds size * size * 4 bytes, rows from the top; throws std::invalid_argument
  // when a size does not agree.
  CubeTexture(int size, Faces faces);
  // Every texel is the colour `environment` gives for the direction through its centre.
  static CubeTexture FromDirections(int size, const std::function<glm::vec4(glm::vec3)>& environment);
  CubeTexture(const CubeTexture&) = delete;
  CubeTexture& operator=(const CubeTexture&) = delete;
  CubeTexture(CubeTexture&&) = default;

  int size() const { return size_; }
  const std::vector<std::uint8_t>& face(int index) const { return faces_[static_cast<std::size_t>(index)]; }
  // The colour stored for a direction, as a shader without filtering would read it.
  glm::vec4 Sample(glm::vec3 direction) const;

  // Binds to `unit`, uploading first if needed. Needs a current GL context.
  void Bind(int unit) const;

 private:
  void Upload() const;

  int size_;
  Faces faces_;
  mutable GlObject texture_;
  mutable bool dirty_ = true;
};

}  // namespace engine
