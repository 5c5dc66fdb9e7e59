/*
 * Builds small scenes, steps them by fixed frames and reads back what the feedback components
 * leave behind: painted pixels, rotations, interface positions, material values, mesh data and
 * text. Static calculations take a table of inputs directly, with no scene around them. Elsewhere
 * a test sets a component's public fields, moves objects or pushes a key, and then runs a frame so
 * that the component picks the change up. The skid mark tests pass the index returned for one mark
 * into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/camera_component.h"
#include "engine/render/screen.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/feedback/bg_gradient.h"
#include "game/feedback/face_to_camare.h"
#include "game/feedback/fps.h"
#include "game/feedback/pingpong_dissolve.h"
#include "game/feedback/skidmarks.h"
#include "game/feedback/ui_follow.h"
#include "game/feedback/wheel_skid.h"
#include "tests/support/frame.h"

namespace {

constexpr float kPi = 3.14159265f;

struct PresentationTest : ::testing::Test {
  void SetUp() override { engine::InstallStandardSystems(world); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  engine::World world;
};

// The colour of pixel (x, y), y counted from the bottom, of a picture painted at `size`.
glm::ivec4 PixelAt(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, int x, int y) {
  // Painted rows are stored from the top down, so y is flipped: in a 4 x 1000 picture (0, 500)
  // lies in row 499 and starts at byte (499 * 4 + 0) * 4 = 7984. The cast keeps the product in
  // size_t.
  const size_t at = (static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4;
  return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

TEST_F(PresentationTest, GradientsBlendAlongTheirLayoutWithTheEasedDefaultCurve) {
  auto* gradient = world.CreateGameObject("Bg")->AddComponent<BgGradient>();
  const glm::ivec2 size{4, 1000};
  // A pixel's place along the gradient is its index over the size, not over size - 1: column 2 of
  // 4 gives 0.5 and so the mid-grey. The curve turns 0.25 into 0.15625, which from white to black
  // leaves 255 * (1 - 0.15625) = 215.
  const struct {
    GradientType type;
    glm::ivec2 pixel;
    glm::ivec4 color;
  } cases[] = {
      {GradientType::Vertical, {0, 500}, {128, 128, 128, 255}},   // colour(0.5): the mid-grey
      {GradientType::Vertical, {3, 0}, {255, 255, 255, 255}},     // the bottom row is the start colour
      {GradientType::Vertical, {0, 250}, {215, 215, 215, 255}},   // eased: 3t² - 2t³ at 0.25 is 0.156
      {GradientType::Horizontal, {2, 999}, {128, 128, 128, 255}},
      {GradientType::Diagonal, {0, 0}, {255, 255, 255, 255}},
      {GradientType::None, {3, 999}, {255, 255, 255, 255}},
  };
  for (const auto& c : cases) {
    gradient->gradientType = c.type;
    EXPECT_EQ(PixelAt(gradient->Paint(size), size, c.pixel.x, c.pixel.y), c.color)
        << static_cast<int>(c.type) << " at " << c.pixel.x << "," << c.pixel.y;
  }
  gradient->gradientType = GradientType::Diagonal;
  EXPECT_LT(PixelAt(gradient->Paint(size), size, 3, 999).r, 40) << "nearly the end colour at the top right";
}

TEST_F(PresentationTest, TheGradientPictureGoesToTheImageAndTheDigitKeysRepaintIt) {
  engine::Screen::SetSize({90, 160});
  engine::GameObject* bg = world.CreateGameObject("Bg");
  auto* image = bg->AddComponent<engine::UiImage>();
  auto* gradient = bg->AddComponent<BgGradient>();
  Frames(1);
  ASSERT_NE(image->texture, nullptr);
  EXPECT_EQ(image->texture->width(), 1) << "upwards, one column as tall as the screen";
  EXPECT_EQ(image->texture->height(), engine::Screen::height());
  engine::CurrentInput().PushKey("3", true);
  Frames(1);
  EXPECT_EQ(gradient->gradientType, GradientType::Horizontal);
  EXPECT_EQ(image->texture->width(), engine::Screen::width()) << "across, one row as wide as the screen";
  EXPECT_EQ(image->texture->height(), 1);
  engine::CurrentInput().PushKey("4", true);
  Frames(1);
  EXPECT_EQ(image->texture->width(), engine::Screen::width()) << "diagonally, the whole screen";
  EXPECT_EQ(image->texture->height(), engine::Screen::height());
}

TEST_F(PresentationTest, TheMarkerKeepsOnlyTheCameraPitch) {
  engine::GameObject* camera = world.CreateGameObject("Camera");
  camera->AddComponent<engine::Camera>();
  // The yaw of 45 degrees is there to be dropped: copying the whole rotation would fail the y
  // check below.
  camera->transform().SetRotation(engine::Euler(30, 45, 0));
  engine::GameObject* marker = world.CreateGameObject("Marker");
  marker->AddComponent<FaceToCamare>();
  Frames(1);
  const engine::Vector3 angles = engine::EulerAngles(marker->transform().localRotation());
  EXPECT_NEAR(angles.x, 30.0f, 1e-3f);
  EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
  EXPECT_NEAR(angles.z, 0.0f, 1e-3f);
}

TEST_F(PresentationTest, FollowPositionsCountFromTheScreenCentreAndNeverTurnNaN) {
  // The offset is the point minus half the screen: 1080 - 540 = 540 across and 0 - 960 = -960 up,
  // with z passed through. A screen of zero size has its centre at (0, 0), so the point comes back
  // unchanged; a NaN would fail the comparison, as it equals nothing.
  const struct {
    glm::ivec2 screen;
    engine::Vector3 point, expected;
  } cases[] = {{{1080, 1920}, {540, 960, 7}, {0, 0, 7}},
               {{1080, 1920}, {1080, 0, 3}, {540, -960, 3}},
               {{0, 0}, {12, 5, 2}, {12, 5, 2}}};
  for (const auto& c : cases) {
    const engine::Vector3 offset = UIfollow::ScreenOffset(c.point, Content::Measure(c.screen));
    EXPECT_EQ(offset, c.expected) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(PresentationTest, AFollowingElementSitsOverItsTarget) {
  engine::GameObject* camera = world.CreateGameObject("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::GameObject* car = world.CreateGameObject("Car");
  car->transform().SetPosition({0, 0, 10});
  engine::GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* label = world.CreateGameObject("Name", &canvas->transform());
  auto* follow = label->AddComponent<UIfollow>();
  follow->m_target = &car->transform();
  follow->m_ui = label->AddComponent<engine::UiRect>();
  Frames(1);
  // The camera stands at the origin looking along +z, so a car at (0, 0, 10) falls on the middle
  // of the screen; z carries its distance from the camera.
  EXPECT_NEAR(follow->position_sp.x, 0.0f, 1e-3f);
  EXPECT_NEAR(follow->position_sp.y, 0.0f, 1e-3f);
  EXPECT_NEAR(follow->position_sp.z, 10.0f, 1e-3f);
  car->transform().SetPosition({2, 0, 10});
  Frames(1);
  // Just the sign is checked, since the exact offset depends on the camera's field of view and the
  // screen size.
  EXPECT_GT(follow->m_ui->anchoredPosition.x, 0.0f);
  EXPECT_FALSE(std::isnan(follow->m_ui->anchoredPosition.x));
}

TEST_F(PresentationTest, AFollowingElementHidesWhileItsTargetCannotBeSeen) {
  engine::GameObject* camera = world.CreateGameObject("Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::GameObject* car = world.CreateGameObject("Car");
  engine::GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* tag = world.CreateGameObject("Tag", &canvas->transform());
  auto* follow = tag->AddComponent<UIfollow>();
  follow->m_target = &car->transform();
  follow->m_ui = tag->AddComponent<engine::UiRect>();
  follow->visibility = tag->AddComponent<engine::AlphaGroup>();
  follow->hideBeyond = 100.0f;
  // Points behind the camera need a check of their own, because a perspective projection mirrors
  // them back onto the screen: (0, 0, -10) would land in the middle. Depths 99 and 101 sit either
  // side of hideBeyond, 0.1 is too near to show, and (40, 0, 10) is out of view to the side.
  const struct {
    engine::Vector3 at;
    bool shows;
  } cases[] = {{{0, 0, 10}, true},   {{0, 0, -10}, false}, {{1, 2, -30}, false}, {{40, 0, 10}, false},
               {{0, 0, 99}, true},   {{0, 0, 101}, false}, {{0, 0, 0.1f}, false}, {{0, -5, 10}, true}};
  for (const auto& c : cases) {
    car->transform().SetPosition(c.at);
    Frames(1);
    EXPECT_EQ(follow->visibility->alpha, c.shows ? 1.0f : 0.0f) << c.at.x << " " << c.at.y << " " << c.at.z;
  }
}

TEST_F(PresentationTest, AFollowingElementShrinksWithItsTargetsDepthToHalfItsSize) {
  // The scale is fullSizeDepth / depth held between 0.5 and 1: 20 / 30 gives 2/3, 20 / 10 is cut
  // to 1 and 20 / 200 is raised to 0.5. A fullSizeDepth of 0 turns the shrinking off, and a depth
  // behind the camera gives full size.
  const struct {
    float depth, fullSizeDepth, scale;
  } cases[] = {{10, 20, 1}, {20, 20, 1}, {40, 20, 0.5f}, {30, 20, 2.0f / 3}, {200, 20, 0.5f}, {500, 0, 1}, {-5, 20, 1}};
  for (const auto& c : cases)
    EXPECT_NEAR(UIfollow::ScaleAtDepth(c.depth, c.fullSizeDepth), c.scale, 1e-6f) << c.depth << " " << c.fullSizeDepth;
}

TEST_F(PresentationTest, TheDissolveSwingsBetweenItsLimitsAndIsWrittenToEveryMaterial) {
  engine::GameObject* glow = world.CreateGameObject("Glow");
  auto* pulse = glow->AddComponent<PingpongDissolve>();
  pulse->minValue = 0.2f;
  pulse->maxValue = 0.8f;
  // With this frequency a full swing takes two seconds: the fill is 0.5 + 0.3 * sin(kPi * t +
  // phase), so it peaks at t = 0.5 and bottoms out at 1.5.
  pulse->freq = kPi;
  pulse->fill = 0.65f;
  pulse->mat = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
  // Start is called by hand so that the start value can be read before a frame writes the swinging
  // one over it.
  pulse->Start();
  EXPECT_FLOAT_EQ(pulse->mat[1]->GetFloat("_Fill"), 0.65f) << "the scene's start value is written first";
  const struct {
    float t, phase, fill;
  } cases[] = {{0.0f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.8f}, {1.5f, 0.0f, 0.2f}, {0.0f, kPi / 2, 0.8f}};
  for (const auto& c : cases) {
    pulse->phase = c.phase;
    EXPECT_NEAR(pulse->FillAt(c.t), c.fill, 1e-5f) << c.t;
  }
  pulse->phase = 0;
  Frames(3);
  EXPECT_NEAR(pulse->mat[0]->GetFloat("_Fill"), pulse->FillAt(engine::Time::time()), 1e-6f);
  EXPECT_EQ(pulse->mat[0]->GetFloat("_Fill"), pulse->mat[1]->GetFloat("_Fill"));
}

struct SkidmarksTest : PresentationTest {
  void SetUp() override {
    PresentationTest::SetUp();
    marks = world.CreateGameObject("Skidmarks")->AddComponent<Skidmarks>();
    Frames(1);
  }
  Skidmarks* marks = nullptr;
  const engine::Vector3 up{0, 1, 0};
};

TEST_F(SkidmarksTest, IntensityIsClampedAndCloseOrNegativeMarksAreNotAdded) {
  // An index of -1 starts a new strip; otherwise the caller passes on the index it got for the
  // mark before. 1.7 is clamped to 1 and stored as 255, while 0.5 * 255 = 127.5 is cut down to
  // 127.
  const int first = marks->AddSkidMark({0, 0, 0}, up, 1.7f, -1);
  EXPECT_EQ(marks->section(first).Intensity, 255);
  EXPECT_EQ(marks->section(first).Pos, engine::Vector3(0, 0.02f, 0)) << "lifted off the ground";
  const int second = marks->AddSkidMark({0, 0, 1}, up, 0.5f, first);
  EXPECT_EQ(marks->section(second).Intensity, 127);
  EXPECT_EQ(marks->AddSkidMark({0, 0, 1.2f}, up, 0.5f, second), second) << "0.2 units on is too close";
  EXPECT_EQ(marks->AddSkidMark({0, 0, 2}, up, -0.1f, second), -1);
  EXPECT_EQ(marks->markIndex, 2);
}

TEST_F(SkidmarksTest, AStripDrawsFromItsSecondSectionAtFullWidth) {
  const int first = marks->AddSkidMark({0, 0, 0}, up, 1, -1);
  marks->LateUpdate();
  EXPECT_FALSE(marks->meshUpdated) << "a strip's first section draws no quad";
  const int second = marks->AddSkidMark({0, 0, 1}, up, 1, first);
  EXPECT_TRUE(marks->meshUpdated);
  marks->LateUpdate();
  const auto& positions = marks->mesh()->positions;
  // A slot owns four vertices and six indices in the shared mesh: slot 1 starts at vertex 4 and
  // index 6, so indices[7] must be 6.
  const size_t v = static_cast<size_t>(second) * 4;
  // Moving along +z with the ground's normal up, the strip's sides lie along x.
  EXPECT_NEAR(std::abs(positions[v].x), 0.175f, 1e-5f);
  EXPECT_NEAR(positions[v].z, 1.0f, 1e-5f) << "the first edge is placed at the second section";
  EXPECT_NEAR(positions[v + 2].z, 1.0f, 1e-5f);
  EXPECT_EQ(marks->mesh()->indices[static_cast<size_t>(second) * 6 + 1], v + 2);
}

TEST_F(SkidmarksTest, TheRingOverwritesItsOldestSlotAfterTwoThousandAndFortyEight) {
  int last = -1;
  // Marks one unit apart are far enough from each other for none to be refused, so the loop fills
  // slots 0 to 2047 and the next slot is 0 again.
  for (int i = 0; i < Skidmarks::MAX_MARKS; ++i) last = marks->AddSkidMark({0, 0, i * 1.0f}, up, 1, last);
  EXPECT_EQ(marks->markIndex, 0);
  EXPECT_EQ(marks->AddSkidMark({0, 0, 5000}, up, 1, last), 0);
  EXPECT_EQ(marks->section(0).LastIndex, Skidmarks::MAX_MARKS - 1);
}

TEST_F(SkidmarksTest, WheelsLayMarksOnlyWhileSkiddingOnTheGround) {
  engine::Layers::SetName(10, "Ground");
  engine::GameObject* road = world.CreateGameObject("Road");
  road->SetLayer(10);
  road->AddComponent<engine::BoxCollider>()->size = {100, 1, 100};
  // The road's top face lies at y = -0.5 + 0.5 = 0, and a wheel of radius 0.3 centred at 0.3 just
  // touches it.
  road->transform().SetPosition({0, -0.5f, 0});
  engine::GameObject* wheel = world.CreateGameObject("Wheel");
  wheel->transform().SetPosition({0, 0.3f, 0});
  wheel->AddComponent<engine::SphereCollider>()->radius = 0.3f;
  auto* skid = wheel->AddComponent<WheelSkid>();
  skid->skidmarksController = marks;
  skid->is_Cheheng = true;
  Frames(2);
  ASSERT_NE(skid->lastSkid, -1);
  EXPECT_EQ(marks->section(skid->lastSkid).Intensity, 0) << "no skid force lays transparent marks";
  skid->skidTotal = 30;
  // The wheel has to move on as well, or the new mark would be too close to the last and the old
  // one's intensity of 0 would be read again.
  wheel->transform().SetPosition({0, 0.3f, 1});
  Frames(1);
  EXPECT_EQ(marks->section(skid->lastSkid).Intensity, 255);
  skid->is_Cheheng = false;
  Frames(1);
  EXPECT_EQ(skid->lastSkid, -1);
  skid->is_Cheheng = true;
  wheel->transform().SetPosition({0, 5, 1});
  Frames(1);
  EXPECT_EQ(skid->lastSkid, -1) << "a wheel in the air leaves no mark";
  // Layer names outlive the world, so they are put back for the tests that follow.
  engine::Layers::ResetNames();
}

TEST_F(PresentationTest, TheFrameCounterFiguresTwiceASecondAndAKeyHidesIt) {
  auto* readout = world.CreateGameObject("Fps")->AddComponent<engine::UiText>();
  auto* counter = world.CreateGameObject("Counter")->AddComponent<Fps>();
  counter->fpsTarget = readout;
  Frames(2);
  EXPECT_EQ(readout->text, "0") << "written every frame, before the first figure too";
  int figures = 0;
  // At 60 frames a second 90 frames last 1.5 seconds, which gives three half-second figures; a
  // changed lastInterval marks each one.
  for (int frame = 0; frame < 90; ++frame) {
    const double last = counter->lastInterval;
    Frames(1);
    if (counter->lastInterval != last) ++figures;
  }
  EXPECT_EQ(figures, 3) << "a figure every half second";
  EXPECT_EQ(readout->text, "60");
  // The counter sits on a different object from the text, so hiding the text's object does not
  // switch off the counter.
  engine::CurrentInput().PushKey(counter->toggleKey, true);
  Frames(1);
  EXPECT_FALSE(readout->gameObject()->activeSelf());
}

}  // namespace
