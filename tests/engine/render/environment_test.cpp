// Cube maps and the shader properties a scene publishes to every material: the pieces the
// showroom's paint reflects its studio with.
#include <cmath>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/cube_texture.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing_render {
namespace {

// Directions off the middle of each face (+x, -x, +y, -y, +z, -z), so a face turned or
// flipped the wrong way shows.
constexpr glm::vec3 kLooks[] = {{1, 0.5f, -0.3f}, {-1, -0.4f, 0.45f}, {0.3f, 1, 0.5f},
                                {-0.5f, -1, 0.4f}, {0.45f, -0.3f, 1}, {0.4f, 0.5f, -1}};

// Every direction stored as its own colour.
glm::vec4 Encode(glm::vec3 direction) { return glm::vec4(glm::normalize(direction) * 0.5f + 0.5f, 1.0f); }

// Packs red into the highest byte and alpha into the lowest, so opaque red is 0xFF0000FF. Channels
// must lie between 0 and 1, or they would spill into their neighbours.
std::uint32_t Packed(glm::vec4 colour) {
  std::uint32_t rgba = 0;
  for (int channel = 0; channel < 4; ++channel)
    rgba = (rgba << 8) | static_cast<std::uint32_t>(std::lround(colour[channel] * 255.0f));
  return rgba;
}

std::shared_ptr<const CubeTexture> DirectionCube() {
  return std::make_shared<const CubeTexture>(CubeTexture::FromDirections(32, Encode));
}

// Paints every pixel with the cube's colour along "_Look".
std::shared_ptr<const ShaderCode> LookShader(const char* fragmentBody = "texture(_Environment, _Look.xyz)") {
  // The body is pasted in as the expression given to fragColor, so a test can swap in another or
  // one that does not compile. The name Look is what the last test searches for in the log.
  return std::make_shared<const ShaderCode>(ShaderCode{
      "Look",
      R"(#version 300 es
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
void main() { gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0); }
)",
      std::string(R"(#version 300 es
precision mediump float;
uniform samplerCube _Environment;
uniform vec4 _Look;
out vec4 fragColor;
void main() { fragColor = )") + fragmentBody + "; }\n"});
}

TEST(CubeTexture, EachTexelHoldsTheColourOfItsOwnDirection) {
  const auto cube = DirectionCube();
  for (const glm::vec3& look : kLooks) {
    const glm::vec4 read = cube->Sample(look);
    // A texel of a 32-wide face spans 2/32 of the range from -1 to 1, and the encoding halves that
    // to about 0.03, so a read may be off by that much.
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(read[channel], Encode(look)[channel], 0.03f) << look.x << "," << look.y;
  }
  for (int face = 0; face < kCubeFaces; ++face) {
    const glm::vec3 middle = CubeFaceDirection(face, 0.5f, 0.5f);
    EXPECT_EQ(glm::length(middle), 1.0f) << "face " << face << " is centred on its axis";
    // Faces come in pairs, one pair for each axis, with the positive side first: face 3 gives 3 /
    // 2 = 1, the y axis, and being odd it points to -y.
    EXPECT_EQ(std::abs(middle[face / 2]), 1.0f);
    EXPECT_EQ(middle[face / 2] > 0.0f, face % 2 == 0);
  }
}

TEST(CubeTexture, FacesOfTheWrongSizeAreRefused) {
  CubeTexture::Faces faces;
  for (auto& face : faces) face.assign(2 * 2 * 4, 0);
  // A face of size 2 needs 2 * 2 * 4 = 16 bytes. One face is left with 15, so checking only the
  // first would not be enough.
  faces[3].pop_back();
  EXPECT_THROW(CubeTexture(2, faces), std::invalid_argument);
  EXPECT_THROW(CubeTexture::FromDirections(0, Encode), std::invalid_argument);
}

// The GPU must read the same face our generator filled for each direction.
TEST_F(RenderTest, ACubeMapPublishedToEveryShaderIsSampledByDirection) {
  PropertyBlock globals;
  globals.Set("_Environment", DirectionCube());
  Material material(LookShader());
  Mesh quad = MakeQuad();
  CameraData camera = MakeCamera();
  // The camera keeps a plain pointer, so the globals must outlive the draws. The material sets
  // only _Look and has to find _Environment here.
  camera.shaderGlobals = &globals;
  for (const glm::vec3& look : kLooks) {
    material.SetVector("_Look", glm::vec4(look, 0.0f));
    DrawItem items[] = {{&quad, &material}};
    EXPECT_TRUE(PixelNear(Draw(camera, items), 32, 32, Packed(Encode(look)), 6)) << look.x << "," << look.y;
  }
}

TEST_F(RenderTest, AMaterialsOwnValueWinsOverThePublishedOneAndNeitherReadsWhite) {
  PropertyBlock globals;
  globals.Set("_Environment", DirectionCube());
  globals.Set("_Look", glm::vec4(0, 1, 0, 0));
  Material own(LookShader());
  own.SetVector("_Look", glm::vec4(1, 0, 0, 0));
  Material published(LookShader());
  Material bare(LookShader());
  Mesh quad = MakeQuad();
  CameraData camera = MakeCamera();
  // The camera is captured by reference and its globals are replaced on every call, so each
  // material is drawn with exactly the block passed in, or with none for nullptr.
  const auto colourOf = [&](Material& material, const PropertyBlock* seen) {
    camera.shaderGlobals = seen;
    DrawItem items[] = {{&quad, &material}};
    return Draw(camera, items);
  };
  EXPECT_TRUE(PixelNear(colourOf(own, &globals), 32, 32, Packed(Encode({1, 0, 0})), 6));
  EXPECT_TRUE(PixelNear(colourOf(published, &globals), 32, 32, Packed(Encode({0, 1, 0})), 6));
  // Nothing gives this material a cube or a direction, and the result must still be plain white.
  EXPECT_TRUE(PixelNear(colourOf(bare, nullptr), 32, 32, 0xFFFFFFFF, 1));
}

TEST_F(RenderTest, AShaderWrittenByTheGameThatDoesNotCompileIsSaidOnceAndDrawsNothing) {
  Material broken(LookShader("not glsl at all"));
  Mesh quad = MakeQuad();
  DrawItem items[] = {{&quad, &broken}};
  LogCapture capture;
  // Draws the same broken material three times, so a failure logged on every frame would be
  // counted 3 times below. The pixel must be exactly opaque black, with no tolerance.
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, 0x000000FF, 0));
  int said = 0;
  for (const auto& line : capture.lines()) said += line.text.find("'Look'") != std::string::npos ? 1 : 0;
  EXPECT_EQ(said, 1);
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
}

}  // namespace
}  // namespace engine::testing_render
