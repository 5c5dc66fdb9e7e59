/*
 * Converts between directions and cube map texels on the CPU, and hands the same bytes to GL.
 * CubeFaceDirection turns a place on a face into a direction and Locate undoes it, so the two must
 * change together. FromDirections fills the faces through the first, Sample reads them through the
 * second, and Bind uploads once while the pixels stay in memory for later samples.
 */
#include "engine/render/cube_texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine {

namespace {

// Clamping first makes 1.2 store 255 instead of wrapping; 0.5 gives 127.5, which rounds to 128.
std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Which face a direction meets and where on it (u, v in 0..1), by GL's cube map rules.
struct FacePoint {
  int face;
  float u;
  float v;
};

// The largest axis picks the face, ties going to x, then y. Dividing by it puts the direction on
// the unit cube: (2, 1, -1) meets face 0 with sc 1, tc -1 and major 2, so u is 0.75 and v is 0.25.
FacePoint Locate(glm::vec3 d) {
  const glm::vec3 a = glm::abs(d);
  float sc, tc, major;
  int face;
  if (a.x >= a.y && a.x >= a.z) {
    face = d.x >= 0.0f ? 0 : 1;
    sc = d.x >= 0.0f ? -d.z : d.z;
    tc = -d.y;
    major = a.x;
  } else if (a.y >= a.z) {
    face = d.y >= 0.0f ? 2 : 3;
    sc = d.x;
    tc = d.y >= 0.0f ? d.z : -d.z;
    major = a.y;
  } else {
    face = d.z >= 0.0f ? 4 : 5;
    sc = d.z >= 0.0f ? d.x : -d.x;
    tc = -d.y;
    major = a.z;
  }
  // A zero vector gets the middle of +z instead of a division by zero.
  if (major <= 0.0f) return {4, 0.5f, 0.5f};
  return {face, 0.5f * (sc / major + 1.0f), 0.5f * (tc / major + 1.0f)};
}

}  // namespace

glm::vec3 CubeFaceDirection(int face, float u, float v) {
  const float sc = 2.0f * u - 1.0f;
  const float tc = 2.0f * v - 1.0f;
  switch (face) {
    case 0: return {1.0f, -tc, -sc};
    case 1: return {-1.0f, -tc, sc};
    case 2: return {sc, 1.0f, tc};
    case 3: return {sc, -1.0f, -tc};
    case 4: return {sc, -tc, 1.0f};
    default: return {-sc, -tc, -1.0f};
  }
}

CubeTexture::CubeTexture(int size, Faces faces) : size_(size), faces_(std::move(faces)) {
  // A size of zero or less gives 0 bytes, which is refused below even when the faces are empty.
  const std::size_t bytes = size > 0 ? static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u : 0u;
  for (const auto& face : faces_)
    if (bytes == 0 || face.size() != bytes)
      throw std::invalid_argument("CubeTexture: each face must hold size * size * 4 bytes");
}

CubeTexture CubeTexture::FromDirections(int size, const std::function<glm::vec4(glm::vec3)>& environment) {
  if (size <= 0) throw std::invalid_argument("CubeTexture: size must be positive");
  Faces faces;
  const float texel = 1.0f / static_cast<float>(size);
  for (int face = 0; face < kCubeFaces; ++face) {
    auto& pixels = faces[static_cast<std::size_t>(face)];
    pixels.reserve(static_cast<std::size_t>(size * size * 4));
    for (int row = 0; row < size; ++row)
      for (int column = 0; column < size; ++column) {
        // Half a texel in reaches the centre: with size 2, columns sit at u 0.25 and 0.75.
        const glm::vec3 direction =
            CubeFaceDirection(face, (static_cast<float>(column) + 0.5f) * texel, (static_cast<float>(row) + 0.5f) * texel);
        const glm::vec4 colour = environment(glm::normalize(direction));
        for (int channel = 0; channel < 4; ++channel) pixels.push_back(Byte(colour[channel]));
      }
  }
  return CubeTexture(size, std::move(faces));
}

glm::vec4 CubeTexture::Sample(glm::vec3 direction) const {
  const FacePoint point = Locate(direction);
  const auto texelOf = [&](float coordinate) {
    // A coordinate of exactly 1 would fall one past the edge; with size 4 the clamp takes it from
    // 4 to 3.
    return std::clamp(static_cast<int>(coordinate * static_cast<float>(size_)), 0, size_ - 1);
  };
  const std::size_t at = (static_cast<std::size_t>(texelOf(point.v)) * static_cast<std::size_t>(size_) +
                          static_cast<std::size_t>(texelOf(point.u))) * 4u;
  const auto& pixels = face(point.face);
  return glm::vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 255.0f;
}

void CubeTexture::Upload() const {
  if (!texture_) texture_ = MakeGlTexture();
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture_.name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int face = 0; face < kCubeFaces; ++face)
    glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face), 0, GL_RGBA8, size_, size_, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, faces_[static_cast<std::size_t>(face)].data());
  // Only level 0 is uploaded, and GL's default minifying filter would need mipmaps for the texture
  // to be complete.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamped edges keep the faces from bleeding into each other at the seams.
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
  dirty_ = false;
}

void CubeTexture::Bind(int unit) const {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  // Upload leaves the texture bound to the unit made active above.
  if (dirty_) {
    Upload();
    return;
  }
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture_.name());
}

}  // namespace engine
