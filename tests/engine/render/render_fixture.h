// Shared pieces of the render tests: one small offscreen context for the whole suite,
// and meshes, textures and cameras that make the expected pixels easy to reason about.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/render.h"

namespace engine::testing_render {

constexpr int kSize = 64;

// A square of side 2 in the xy plane facing -z (towards a default camera), uv v = 0 on top.
inline Mesh MakeQuad(glm::vec4 color = glm::vec4(1.0f)) {
  Mesh mesh;
  mesh.name = "quad";
  mesh.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
  mesh.uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  mesh.colors.assign(4, color);
  mesh.indices = {0, 1, 2, 0, 2, 3};
  mesh.RecalculateNormals();
  return mesh;
}

// A unit cube (side 1) centred on the origin with flat faces.
inline Mesh MakeBox() {
  Mesh mesh;
  mesh.name = "box";
  const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  for (const glm::vec3& normal : normals) {
    glm::vec3 up = std::abs(normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::vec3 right = glm::cross(up, -normal);  // as seen by someone facing the face
    glm::vec3 centre = normal * 0.5f;
    auto first = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.positions.push_back(centre - 0.5f * right - 0.5f * up);
    mesh.positions.push_back(centre - 0.5f * right + 0.5f * up);
    mesh.positions.push_back(centre + 0.5f * right + 0.5f * up);
    mesh.positions.push_back(centre + 0.5f * right - 0.5f * up);
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + corner);
  }
  mesh.RecalculateNormals();
  return mesh;
}

// 2x2 nearest checker: red, green on the top row; blue, white below.
inline std::shared_ptr<Texture> MakeChecker(TextureWrap wrap = TextureWrap::Repeat) {
  return std::make_shared<Texture>(
      2, 2,
      std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
      TextureOptions{TextureFilter::Nearest, wrap, false});
}

// Looks along +z from `distance` in front of the origin.
inline CameraData MakeCamera(float distance = 5.0f, glm::ivec2 size = {kSize, kSize}) {
  CameraData camera;
  camera.position = {0, 0, -distance};
  camera.viewportSize = size;
  camera.nearClip = 0.1f;
  camera.farClip = 100.0f;
  return camera;
}

inline glm::mat4 Translation(glm::vec3 offset) {
  return glm::translate(glm::mat4(1.0f), offset);
}

// Each channel of the pixel within `tolerance` of `expected` (0xRRGGBBAA).
inline ::testing::AssertionResult PixelNear(const Image& image, int x, int y,
                                            std::uint32_t expected, int tolerance = 2) {
  std::uint32_t actual = PixelAt(image, x, y);
  for (int shift = 0; shift < 32; shift += 8) {
    int a = static_cast<int>((actual >> shift) & 0xFFu);
    int e = static_cast<int>((expected >> shift) & 0xFFu);
    if (std::abs(a - e) > tolerance) {
      char text[96];
      std::snprintf(text, sizeof(text), "pixel (%d,%d) is %08x, expected %08x", x, y, actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// One offscreen context and renderer for every test of a suite.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    GlContextResult result = GlContext::CreateOffscreen(kSize, kSize);
    context_ = std::move(result.context);
    reason_ = result.error;
    if (context_) renderer_ = Renderer::Create();
  }
  static void TearDownTestSuite() {
    if (context_) context_->MakeCurrent();
    renderer_.reset();
    context_.reset();
  }
  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no GL ES 3.0 context can be made here: " << reason_;
    context_->MakeCurrent();
    ASSERT_NE(renderer_, nullptr) << "the built-in shaders do not compile";
  }

  Image Draw(const CameraData& camera, std::span<const DrawItem> items,
             const LightData& light = LightData{}) {
    renderer_->Render(camera, light, items);
    return ReadPixels(camera.viewportSize.x, camera.viewportSize.y);
  }

  static inline std::unique_ptr<GlContext> context_;
  static inline std::unique_ptr<Renderer> renderer_;
  static inline std::string reason_;
};

}  // namespace engine::testing_render
