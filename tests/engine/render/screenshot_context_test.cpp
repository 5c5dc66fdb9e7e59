/*
 * Checks the ways pictures and contexts come and go: PNG files written and read back, offscreen
 * contexts made by SDL and by EGL, and the errors given when a file or context can't be made. The
 * context tests make their own contexts instead of using the fixture's shared one, because the
 * choice of backend and size is what they examine. Where the machine lacks what a test needs, or
 * has a display that would let a window open, the test is skipped.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "engine/core/log.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing_render {
namespace {

// The name is fixed, so repeated calls give the same path, which lets a test look for the file it
// asked for.
std::filesystem::path TemporaryPng(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string("render_test_") + name + ".png");
}

TEST(Screenshot, PngHoldsThePixelsWritten) {
  const int width = 3, height = 2;
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) {
    // Red rises by 40 and blue falls by 1 per pixel, from (0, 7, 255) to (200, 7, 250), so swapped
    // rows, columns or channels would show. An alpha of 128 also reveals colours that were
    // multiplied by alpha on the way.
    rgba.insert(rgba.end(), {static_cast<std::uint8_t>(40 * i), 7, static_cast<std::uint8_t>(255 - i), 128});
  }
  std::filesystem::path path = TemporaryPng("roundtrip");
  ASSERT_TRUE(WritePng(path.string(), width, height, rgba));
  int readWidth = 0, readHeight = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, so the buffer has 3 * 2 * 4 = 24
  // bytes, the same as rgba. It belongs to stb_image and goes back through stbi_image_free.
  stbi_uc* read = stbi_load(path.string().c_str(), &readWidth, &readHeight, &channels, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(readWidth, width);
  EXPECT_EQ(readHeight, height);
  EXPECT_EQ(std::vector<std::uint8_t>(read, read + rgba.size()), rgba);
  stbi_image_free(read);
  std::filesystem::remove(path);
}

TEST(Screenshot, BadPathOrSizeIsLoggedNotWritten) {
  LogCapture capture;
  std::vector<std::uint8_t> pixel{1, 2, 3, 4};
  EXPECT_FALSE(WritePng("/nonexistent-folder/shot.png", 1, 1, pixel));
  EXPECT_TRUE(capture.Contains("/nonexistent-folder/shot.png"));
  // One pixel's 4 bytes are given for a 2 x 2 image, which needs 16. The size must be checked
  // before the file is opened, or an empty file would be left behind.
  EXPECT_FALSE(WritePng(TemporaryPng("bad_size").string(), 2, 2, pixel));
  EXPECT_FALSE(std::filesystem::exists(TemporaryPng("bad_size")));
}

// Renders a small lit, textured scene on one offscreen path and reads it back.
Image RenderOn(OffscreenBackend backend, glm::ivec2 size, std::string& backendName) {
  GlContextResult result = GlContext::CreateOffscreen(size.x, size.y, backend);
  // An empty image tells the caller that this backend isn't available here.
  if (!result.context) return {};
  backendName = result.context->BackendName();
  // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
  // function that returns an image.
  EXPECT_EQ(result.context->Size(), size);
  // Declared after the context, so it is destroyed first, while the context its GL objects belong
  // to still exists.
  std::unique_ptr<Renderer> renderer = Renderer::Create();
  Mesh box = MakeBox();
  Material material(ShaderKind::LitTextured);
  material.SetTexture("_MainTex", MakeChecker());
  glm::mat4 model = glm::rotate(glm::mat4(1.0f), glm::radians(35.0f), glm::normalize(glm::vec3(1, 1, 0)));
  DrawItem items[] = {{&box, &material, model}};
  renderer->Render(MakeCamera(2.5f, size), LightData{}, items);
  return ReadPixels(size.x, size.y);
}

TEST(OffscreenContext, BothPathsGiveTheSameImageAtTheExactSize) {
  const glm::ivec2 size{48, 32};
  std::string sdlName, eglName;
  Image sdl = RenderOn(OffscreenBackend::SdlOffscreen, size, sdlName);
  Image egl = RenderOn(OffscreenBackend::EglSurfaceless, size, eglName);
  // Neither backend working means the machine can't do this, so the test is skipped. If just one
  // works, the other is at fault and the test fails.
  if (sdl.rgba.empty() && egl.rgba.empty()) GTEST_SKIP() << "no offscreen GL ES 3.0 context here";
  ASSERT_FALSE(sdl.rgba.empty()) << "SDL offscreen failed while EGL worked";
  ASSERT_FALSE(egl.rgba.empty()) << "EGL failed while SDL offscreen worked";
  EXPECT_EQ(sdlName, "sdl-offscreen");
  EXPECT_EQ(eglName, "egl-surfaceless");
  EXPECT_EQ(sdl.rgba, egl.rgba);
  // Two blank pictures would also be equal, so the centre must differ from the corner.
  EXPECT_NE(PixelAt(sdl, 24, 16), PixelAt(sdl, 0, 0)) << "the box is not in the picture";
}

TEST(OffscreenContext, ImpossibleSizeIsAnErrorNotACrash) {
  GlContextResult result = GlContext::CreateOffscreen(0, 10);
  EXPECT_EQ(result.context, nullptr);
  EXPECT_NE(result.error.find("offscreen"), std::string::npos);
}

TEST(WindowContext, WithoutADisplayTheErrorPointsToHeadless) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    GTEST_SKIP() << "a display is present, so a window would open";
  }
  // With no display the call must return an error that names the --headless option, so a user
  // learns how to run without a window.
  GlContextResult result = GlContext::CreateWindow("racer", 64, 64, false);
  EXPECT_EQ(result.context, nullptr);
  EXPECT_NE(result.error.find("--headless"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace engine::testing_render
