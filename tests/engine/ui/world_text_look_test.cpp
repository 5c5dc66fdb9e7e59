// A world text drawn offscreen: it shows to a camera it faces, and neither from behind nor
// through what stands in front of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera_component.h"
#include "engine/render/gl_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/ui/world_text.h"

namespace engine {
namespace {

// Both sides of the offscreen picture, 4096 pixels in all; the threshold of 20 green pixels below
// is set against this size.
constexpr int kSide = 64;

// Pixels clearly green: the text's colour over the black background.
int GreenPixels(const Image& image) {
  int green = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t pixel = PixelAt(image, x, y);
      // Red is read from the top byte and green from the one below it. A pixel of 0x00FF00FF
      // counts, while the dark red wall has no green and does not.
      green += ((pixel >> 16) & 0xFFu) > 128 && ((pixel >> 24) & 0xFFu) < 64;
    }
  return green;
}

// Two triangles share the diagonal between corners 0 and 2 and are wound the same way, so the
// whole square faces one side.
Mesh Wall() {
  Mesh wall;
  wall.positions = {{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}};
  wall.indices = {0, 1, 2, 0, 2, 3};
  return wall;
}

TEST(WorldTextLook, ShowsToTheCameraItFacesOnly) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "the interface font is not installed";
  struct Case {
    const char* name;
    float turn;  // degrees about y
    bool wall;   // an opaque square between the camera and the text
    bool shown;
  };
  const Case cases[] = {
      {"facing the camera", 0.0f, false, true},
      {"turned away", 180.0f, false, false},
      {"behind a wall", 0.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world and context, so nothing drawn for one can show in the next.
    World world;
    auto* render = world.AddSystem(std::make_unique<RenderSystem>(world));
    GlContextResult context = GlContext::CreateOffscreen(kSide, kSide);
    if (!context.context) GTEST_SKIP() << "no GL ES 3.0 context can be made here: " << context.error;
    ASSERT_TRUE(render->AttachContext(std::move(context.context)).empty());
    render->SetDrawEachFrame(false);
    GameObject* eye = world.CreateGameObject("Eye");
    // The unturned camera looks along +z at the caption on the origin; the wall at z = -1 stands
    // between them.
    eye->transform().SetPosition({0, 0, -5});
    eye->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    GameObject* caption = world.CreateGameObject("Caption");
    caption->transform().SetRotation(Euler(0, c.turn, 0));
    // Refresh is not called here, so the text has to get its mesh from the world's frames.
    auto* text = caption->AddComponent<WorldText>();
    text->text = "H";
    text->characterSize = 3.0f;
    text->color = {0, 1, 0, 1};
    if (c.wall) {
      GameObject* wall = world.CreateGameObject("Wall");
      wall->transform().SetPosition({0, 0, -1});
      auto* renderer = wall->AddComponent<MeshRenderer>();
      renderer->mesh = std::make_shared<Mesh>(Wall());
      renderer->material = std::make_shared<Material>(ShaderKind::UnlitColor);
      renderer->material->SetColor("_Color", {0.5f, 0, 0, 1});
    }
    // More than one frame gives the unchanged text a chance to be uploaded again, which the
    // IsDynamic check would notice.
    for (int frame = 0; frame < 3; ++frame) world.Frame(1.0f / 60);
    const int green = GreenPixels(render->Capture());
    // Comparing two booleans covers both outcomes: enough green when the text should show, and at
    // most 20 pixels when it should not.
    EXPECT_EQ(green > 20, c.shown) << green << " green pixels";
    EXPECT_FALSE(text->mesh()->IsDynamic()) << "an unchanged text is uploaded once";
  }
}

}  // namespace
}  // namespace engine
