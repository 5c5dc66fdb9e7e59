#include "scenes/content/track_shapes.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/path/path.h"
#include "scenes/content/picture.h"

namespace scenes {
namespace {

// Two straights joined by half circles, anchors spread along both.
std::vector<engine::Vector3> Oval(float straight, float radius) {
  std::vector<engine::Vector3> points;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) points.push_back({sign * radius, 0, sign * (-straight / 2 + straight * i / 4)});
    for (int i = 0; i < 6; ++i) {
      const float angle = engine::kPi * i / 6;
      points.push_back({sign * radius * std::cos(angle), 0, sign * (straight / 2 + radius * std::sin(angle))});
    }
  }
  return points;
}

// Anchors drawn on a plan (x across, z up the page) and scaled about their centre so that
// the smooth loop through them is exactly `length` long: the plan fixes the shape, the
// scale fixes the lap.
std::vector<engine::Vector3> ScaledToLength(const std::vector<glm::vec2>& plan, float length) {
  std::vector<engine::Vector3> points;
  glm::vec2 centre(0.0f);
  for (const glm::vec2& p : plan) centre += p / static_cast<float>(plan.size());
  for (const glm::vec2& p : plan) points.push_back({p.x - centre.x, 0.0f, p.y - centre.y});
  const engine::VertexPath path(engine::BezierPath::Smooth(points), 1.0f);
  const float scale = length / path.length();
  for (engine::Vector3& p : points) p *= scale;
  return points;
}

TrackStyle Style(float width, RoadStyle road, SkyPalette sky, engine::Color wall, engine::Color stripe,
                 engine::Color leaves, std::uint64_t seed) {
  return {width, road, sky, wall, stripe, leaves, seed, {}, {}};
}

}  // namespace

std::vector<engine::Vector3> TestTrackPoints() { return Oval(180.0f, 38.0f); }

TrackShape GuideLevelTrack() {
  std::vector<glm::vec2> plan;
  for (const engine::Vector3& p : Oval(90.0f, 32.0f)) plan.push_back({p.x, p.z});
  TrackShape shape{"GuideLevel", ScaledToLength(plan, 350.0f), 350.0f,
                    Style(14.0f, RoadStyle::Grey, DaySky(), Rgb(40, 120, 230), Rgb(250, 250, 250), Rgb(70, 170, 60), 7)};
  shape.style.arches = {80.0f, 250.0f};  // into both bends
  return shape;
}

TrackShape Level1Track() {
  // A rounded loop whose radius swells and shrinks, giving long sweeping bends.
  std::vector<glm::vec2> plan;
  for (int i = 0; i < 14; ++i) {
    const float angle = 2.0f * engine::kPi * static_cast<float>(i) / 14.0f;
    const float radius = 90.0f * (1.0f + 0.22f * std::sin(2.0f * angle) + 0.12f * std::cos(3.0f * angle));
    plan.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  TrackShape shape{"Level1", ScaledToLength(plan, 600.0f), 600.0f,
                    Style(12.0f, RoadStyle::Grey, DaySky(), Rgb(230, 50, 60), Rgb(250, 250, 250), Rgb(60, 160, 70), 11)};
  // Halfway round, on the one almost straight stretch, beside the pond: seen from afar.
  shape.style.wallGaps = {{270.0f, 294.0f, -1.0f}};
  shape.style.arches = {150.0f, 420.0f};
  return shape;
}

TrackShape Level2Track() {
  const std::vector<glm::vec2> plan = {
      {0, -90},   {0, -30},   {0, 30},    {0, 90},                // start straight
      {8, 118},   {26, 128},  {44, 118},  {50, 96},               // hairpin
      {50, 60},   {62, 36},   {84, 26},   {100, 6},   {104, -24}, // S-bend
      {104, -70}, {90, -112}, {60, -134}, {26, -130}, {6, -116}}; // long sweep home
  TrackShape shape{"Level2", ScaledToLength(plan, 750.0f), 750.0f,
                    Style(11.0f, RoadStyle::Red, SunsetSky(), Rgb(255, 180, 40), Rgb(60, 60, 80), Rgb(90, 170, 60), 23)};
  // Out of the S-bend, where the long sweep home starts nearly straight.
  shape.style.wallGaps = {{490.0f, 516.0f, -1.0f}};
  shape.style.arches = {210.0f, 640.0f};  // into the hairpin and the last bend
  return shape;
}

TrackShape Level3Track() {
  const std::vector<glm::vec2> plan = {
      {0, -150},   {0, -75},    {0, 0},     {0, 75},    {0, 150},  // back straight
      {12, 184},   {50, 196},   {90, 180},  {106, 146},            // top bend
      {108, 110},  {116, 90},   {100, 72},  {108, 52},             // chicane
      {110, 20},   {96, -20},   {70, -50},  {76, -90},             // inward kink
      {94, -130},  {86, -172},  {50, -192}, {14, -180}};           // bottom bend
  TrackShape shape{"Level3", ScaledToLength(plan, 900.0f), 900.0f,
                    Style(10.5f, RoadStyle::Dark, TealDuskSky(), Rgb(120, 60, 220), Rgb(80, 230, 220), Rgb(40, 150, 110), 37)};
  // On the back straight, which the race drives late in each lap, on the drivers' left.
  shape.style.wallGaps = {{140.0f, 166.0f, 1.0f}};
  shape.style.arches = {560.0f, 330.0f};  // into the chicane and the inward kink, the way the race runs
  return shape;
}

std::vector<TrackShape> RaceTracks() { return {GuideLevelTrack(), Level1Track(), Level2Track(), Level3Track()}; }

}  // namespace scenes
