// Small offscreen pictures of the game checked for what a player would notice: each car is
// drawn in its own paint and the six look different, the road lies under the player's car,
// the sky fills the top of the race view. Not exact pixels: colours within a tolerance.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/render.h"
#include "scenes/content/car_models.h"
#include "scenes/content/track_look.h"
#include "tests/render_look/look_shots.h"

namespace render_look {
namespace {

constexpr glm::ivec2 kCarPicture{96, 96};
constexpr glm::ivec2 kRacePicture{72, 128};

glm::vec3 ColourAt(const engine::Image& image, int x, int y) {
  const std::uint32_t pixel = engine::PixelAt(image, x, y);
  return glm::vec3((pixel >> 24) & 0xFFu, (pixel >> 16) & 0xFFu, (pixel >> 8) & 0xFFu) / 255.0f;
}

// Hue in degrees, saturation and value, each of the last two 0..1.
glm::vec3 Hsv(glm::vec3 c) {
  const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b}), range = high - low;
  float hue = 0.0f;
  if (range > 0.0f) {
    if (high == c.r) hue = 60.0f * std::fmod((c.g - c.b) / range + 6.0f, 6.0f);
    else if (high == c.g) hue = 60.0f * ((c.b - c.r) / range + 2.0f);
    else hue = 60.0f * ((c.r - c.g) / range + 4.0f);
  }
  return {hue, high > 0.0f ? range / high : 0.0f, high};
}

float HueApart(float a, float b) {
  const float apart = std::fabs(a - b);
  return std::min(apart, 360.0f - apart);
}

// Bright, strongly coloured pixels: paint, not glass, tyres, road or lights.
bool LooksPainted(glm::vec3 colour) {
  const glm::vec3 hsv = Hsv(colour);
  return hsv.y > 0.45f && hsv.z > 0.45f;
}

bool LooksLike(glm::vec3 colour, engine::Color paint) {
  return LooksPainted(colour) && HueApart(Hsv(colour).x, Hsv(glm::vec3(paint.r, paint.g, paint.b)).x) < 20.0f;
}

struct PixelRect {
  glm::ivec2 low{1 << 20};
  glm::ivec2 high{-(1 << 20)};
  bool Holds(int x, int y) const { return x >= low.x && x <= high.x && y >= low.y && y <= high.y; }
};

// Where the box every car fits in lands on the screen.
PixelRect CarOnScreen(const engine::CameraData& camera, glm::ivec2 size) {
  PixelRect rect;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {0.0f, 1.0f}) {
      for (const float z : {-0.5f, 0.5f}) {
        const glm::vec3 corner(x * scenes::kCarWidth, y * scenes::kCarHeight, z * scenes::kCarLength);
        const glm::ivec2 pixel(glm::vec2(engine::WorldToScreenPoint(camera, corner)));
        rect.low = glm::max(glm::min(rect.low, pixel), glm::ivec2(0));
        rect.high = glm::min(glm::max(rect.high, pixel), size - 1);
      }
    }
  }
  return rect;
}

// One small offscreen context and renderer for the whole suite; tests skip without one.
class LookTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::GlContextResult result =
        engine::GlContext::CreateOffscreen(std::max(kCarPicture.x, kRacePicture.x), std::max(kCarPicture.y, kRacePicture.y));
    context_ = std::move(result.context);
    reason_ = result.error;
    if (context_) renderer_ = engine::Renderer::Create();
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

  static engine::Image Draw(const LookShot& shot) {
    renderer_->Render(shot.camera, shot.light, shot.items);
    return engine::ReadPixels(shot.camera.viewportSize.x, shot.camera.viewportSize.y);
  }

  // A car alone on the road against a plain grey backdrop, which no paint looks like.
  static LookShot LoneCar(int index) {
    LookShot shot = CarShot(index, kCarPicture);
    shot.camera.sky = nullptr;
    shot.camera.clearColor = {0.5f, 0.5f, 0.5f, 1.0f};
    return shot;
  }

  static inline std::unique_ptr<engine::GlContext> context_;
  static inline std::unique_ptr<engine::Renderer> renderer_;
  static inline std::string reason_;
};

TEST_F(LookTest, EachCarIsDrawnInItsPaintWhereTheCarIsAndNowhereElse) {
  for (int index = 0; index < scenes::kCarModelCount; ++index) {
    const scenes::CarModel car = scenes::BuildCarModel(index);
    const LookShot shot = LoneCar(index);
    const engine::Image image = Draw(shot);
    const PixelRect rect = CarOnScreen(shot.camera, kCarPicture);
    int inside = 0, painted = 0, strays = 0;
    for (int y = 0; y < kCarPicture.y; ++y) {
      for (int x = 0; x < kCarPicture.x; ++x) {
        const bool paint = LooksLike(ColourAt(image, x, y), car.paint);
        if (rect.Holds(x, y)) {
          ++inside;
          painted += paint ? 1 : 0;
        } else {
          strays += paint ? 1 : 0;
        }
      }
    }
    EXPECT_GT(painted, inside / 10) << car.name << ": too little paint where the car is";
    EXPECT_EQ(strays, 0) << car.name << ": paint outside the car";
  }
}

TEST_F(LookTest, TheSixCarsLookDifferent) {
  std::vector<glm::vec3> looks;
  for (int index = 0; index < scenes::kCarModelCount; ++index) {
    const engine::Image image = Draw(LoneCar(index));
    glm::vec3 sum(0.0f);
    int count = 0;
    for (int y = 0; y < kCarPicture.y; ++y) {
      for (int x = 0; x < kCarPicture.x; ++x) {
        const glm::vec3 colour = ColourAt(image, x, y);
        if (LooksPainted(colour)) sum += colour, ++count;
      }
    }
    ASSERT_GT(count, 0) << "car " << index;
    looks.push_back(sum / static_cast<float>(count));
  }
  for (std::size_t a = 0; a < looks.size(); ++a) {
    for (std::size_t b = a + 1; b < looks.size(); ++b) {
      EXPECT_GT(glm::length(looks[a] - looks[b]), 0.25f) << "cars " << a << " and " << b << " look alike";
    }
  }
}

struct TrackCase {
  scenes::TrackShape track;
  float distance;  // where the player's car stands
};

std::vector<TrackCase> TrackCases() {
  std::vector<TrackCase> cases;
  for (const scenes::TrackShape& track : scenes::RaceTracks()) {
    for (const float share : {0.05f, 0.45f}) cases.push_back({track, share * track.targetLength});
  }
  return cases;
}

// The road texture's average colour under the track's light, straight from above.
glm::vec3 LitRoad(const scenes::TrackShape& track) {
  const engine::Image road = scenes::RoadImage(track.style.road);
  glm::vec3 sum(0.0f);
  for (std::size_t i = 0; i < road.rgba.size(); i += 4) sum += glm::vec3(road.rgba[i], road.rgba[i + 1], road.rgba[i + 2]);
  const engine::LightData light = scenes::TrackLight(track.style);
  const float sun = std::max(0.0f, -light.direction.y) * light.intensity;
  return sum / (255.0f * static_cast<float>(road.rgba.size() / 4)) * (light.ambient + light.color * sun);
}

TEST_F(LookTest, RaceViewShowsThePlayersPaintOnRoadUnderASky) {
  for (const TrackCase& test : TrackCases()) {
    SCOPED_TRACE(test.track.name + " at " + std::to_string(static_cast<int>(test.distance)));
    RaceLayout layout;
    const LookShot shot = RaceShot(test.track, kRacePicture, test.distance, &layout);
    const engine::Image image = Draw(shot);
    const auto pixelOf = [&](glm::vec3 world) { return glm::ivec2(glm::vec2(engine::WorldToScreenPoint(shot.camera, world))); };

    // The tail of the player's car, between its bumper and its lights.
    const glm::vec3 back = layout.playerCar - layout.forward * (scenes::kCarLength * 0.44f) + glm::vec3(0, 0.65f, 0);
    const glm::ivec2 tail = pixelOf(back);
    EXPECT_TRUE(LooksLike(ColourAt(image, tail.x, tail.y), scenes::BuildCarModel(0).paint)) << "no paint at the car's tail";

    // Road just behind the car, beside the centre dashes, and bare road further ahead.
    for (const glm::vec3 world : {layout.playerCar - layout.forward * (scenes::kCarLength * 0.5f + 1.0f) - layout.right * 0.8f,
                                  layout.roadAhead}) {
      const glm::ivec2 pixel = pixelOf(world);
      ASSERT_TRUE(pixel.x >= 0 && pixel.y >= 0 && pixel.x < kRacePicture.x && pixel.y < kRacePicture.y);
      EXPECT_LT(glm::length(ColourAt(image, pixel.x, pixel.y) - LitRoad(test.track)), 0.15f) << "no road at " << pixel.x << "," << pixel.y;
    }

    // The top of the view lies between the sky's horizon and zenith colours.
    const scenes::SkyPalette& sky = test.track.style.sky;
    const glm::vec3 top = ColourAt(image, kRacePicture.x / 2, 1);
    const glm::vec3 horizon(sky.horizon.r, sky.horizon.g, sky.horizon.b), zenith(sky.top.r, sky.top.g, sky.top.b);
    const float along = glm::clamp(glm::dot(top - horizon, zenith - horizon) / glm::dot(zenith - horizon, zenith - horizon), 0.0f, 1.0f);
    EXPECT_LT(glm::length(top - glm::mix(horizon, zenith, along)), 0.06f) << "no sky at the top";
  }
}

}  // namespace
}  // namespace render_look
