// Lens flares: a glow over the scene where the flare is, sized and strengthened by its
// brightness, that fades while something drawn hides its centre.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera_component.h"
#include "engine/render/lens_flare.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/frame.h"

namespace engine::testing_render {
namespace {

// Red channel of a pixel: the scene is black and the glow white.
int Red(const Image& image, int x, int y) { return static_cast<int>(PixelAt(image, x, y) >> 24); }

struct FlareWorld : ::testing::Test {
  World world;
  RenderSystem* render = nullptr;
  LensFlare* flare = nullptr;
  MeshRenderer* wall = nullptr;

  void SetUp() override {
    world.MakeCurrent();
    auto system = std::make_unique<RenderSystem>(world);
    render = system.get();
    world.AddSystem(std::move(system));
    GlContextResult context = GlContext::CreateOffscreen(kSize, kSize);
    if (!context.context) GTEST_SKIP() << "no GL ES 3.0 context can be made here: " << context.error;
    ASSERT_TRUE(render->AttachContext(std::move(context.context)).empty());
    render->SetDrawEachFrame(false);

    GameObject* eye = world.CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -5});
    auto* camera = eye->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    // Off the middle, so its ghosts fall elsewhere.
    GameObject* lamp = world.CreateGameObject("Lamp");
    lamp->transform().SetPosition({-0.6f, 0.6f, 0});
    flare = lamp->AddComponent<LensFlare>();
    flare->color = glm::vec4(1.0f);
    flare->size = 0.3f;
    GameObject* board = world.CreateGameObject("Wall");
    board->transform().SetPosition({-0.6f, 0.6f, -1});
    board->transform().SetLocalScale({0.5f, 0.5f, 1});
    wall = board->AddComponent<MeshRenderer>();
    wall->mesh = std::make_shared<Mesh>(MakeQuad(glm::vec4(0, 0, 0, 1)));
    wall->material = std::make_shared<Material>(ShaderKind::UnlitColor);
    wall->SetEnabled(false);
  }
  // The flare's centre on screen, in pixels from the top-left.
  glm::ivec2 Centre() const {
    const glm::vec3 point = Camera::main()->WorldToPixel(flare->transform().position());
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
  }
  Image Shot() {
    world.Frame(kFrame);
    return render->Capture();
  }
};

TEST_F(FlareWorld, AFlareInSightGlowsAtItsPlaceAndBrightnessScalesIt) {
  const glm::ivec2 at = Centre();
  struct Case {
    float brightness;
    int centreAtLeast;  // red at the flare's centre
    int centreAtMost;
    bool reachesFar;    // the glow reaches 12 pixels below the centre
  };
  const Case cases[] = {{0.0f, 0, 0, false}, {0.25f, 40, 160, false}, {1.0f, 240, 255, false}, {3.0f, 240, 255, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brightness);
    flare->brightness = c.brightness;
    const Image image = Shot();
    EXPECT_GE(Red(image, at.x, at.y), c.centreAtLeast);
    EXPECT_LE(Red(image, at.x, at.y), c.centreAtMost);
    EXPECT_EQ(Red(image, at.x, at.y + 12) > 10, c.reachesFar);
    EXPECT_EQ(Red(image, kSize - 2, kSize - 2), 0) << "the far corner stays dark";
  }
}

TEST_F(FlareWorld, AFlareHiddenBehindSomethingFadesOutAndBackWhenItClears) {
  const glm::ivec2 at = Centre();
  wall->SetEnabled(true);
  EXPECT_EQ(Red(Shot(), at.x, at.y), 0) << "hidden from its first frame";
  EXPECT_EQ(flare->visibility(), 0.0f);

  wall->SetEnabled(false);
  // The GPU's answer comes a frame late; then the flare gains 8 per second.
  Shot();
  Shot();
  EXPECT_NEAR(flare->visibility(), 8.0f * kFrame, 1e-4f);
  for (int frame = 0; frame < 8; ++frame) Shot();
  EXPECT_EQ(flare->visibility(), 1.0f);
  EXPECT_GE(Red(Shot(), at.x, at.y), 200);

  wall->SetEnabled(true);
  for (int frame = 0; frame < 3; ++frame) Shot();
  EXPECT_LT(flare->visibility(), 1.0f);
  EXPECT_GT(flare->visibility(), 0.0f) << "a fade, not a cut";
  for (int frame = 0; frame < 8; ++frame) Shot();
  EXPECT_EQ(Red(Shot(), at.x, at.y), 0);
}

TEST_F(FlareWorld, AFlareBehindTheCameraOrDisabledDrawsNothing) {
  flare->transform().SetPosition({0, 0, -8});
  const Image behind = Shot();
  flare->transform().SetPosition({-0.6f, 0.6f, 0});
  flare->SetEnabled(false);
  const Image disabled = Shot();
  for (int y = 0; y < kSize; y += 4)
    for (int x = 0; x < kSize; x += 4) {
      ASSERT_EQ(Red(behind, x, y), 0) << x << "," << y;
      ASSERT_EQ(Red(disabled, x, y), 0) << x << "," << y;
    }
}

}  // namespace
}  // namespace engine::testing_render
