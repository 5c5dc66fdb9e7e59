// How long the per-frame track path queries take on a 600-unit closed track: a point and
// rotation at a distance (every car, every frame) and the distance along the road
// nearest to a car (race positions, respawns).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/math/scalar.h"
#include "engine/path/vertex_path.h"

namespace engine {
namespace {

constexpr int kQueries = 4096;  // a power of two, so cycling through them is a mask

// A lumpy loop with hills, about 600 units round: the size of the game's longest track.
BezierPath RaceTrack() {
  std::mt19937 random(2024);
  std::uniform_real_distribution<float> wobble(0.8f, 1.2f);
  std::uniform_real_distribution<float> height(-4.0f, 4.0f);
  const int count = 24;
  const float radius = 100.0f;
  std::vector<Vector3> points;
  for (int index = 0; index < count; ++index) {
    const float angle = 2.0f * kPi * static_cast<float>(index) / static_cast<float>(count);
    const float r = radius * wobble(random);
    points.push_back({r * std::cos(angle), height(random), r * std::sin(angle)});
  }
  // Scaled so that the sampled road is 600 units long.
  const float scale = 600.0f / VertexPath(BezierPath::Smooth(points)).length();
  for (Vector3& point : points) point *= scale;
  return BezierPath::Smooth(points);
}

const VertexPath& Track() {
  static const VertexPath track(RaceTrack(), VertexPath::kDefaultSpacing);
  return track;
}

std::vector<float> RandomDistances(float length) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> along(0.0f, length);
  std::vector<float> distances(kQueries);
  for (float& distance : distances) distance = along(random);
  return distances;
}

// Where cars are: on the road or just off it, up to a few units either side.
std::vector<Vector3> PointsNearTheRoad(const VertexPath& track) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> along(0.0f, track.length());
  std::uniform_real_distribution<float> sideways(-6.0f, 6.0f);
  std::uniform_real_distribution<float> height(0.0f, 2.0f);
  std::vector<Vector3> points(kQueries);
  for (Vector3& point : points) {
    point = track.GetFrameAtDistance(along(random)).Offset(sideways(random), height(random));
  }
  return points;
}

// Anywhere in the square the track fits in, including the infield far from any road.
std::vector<Vector3> PointsAnywhere() {
  std::mt19937 random(13);
  std::uniform_real_distribution<float> across(-110.0f, 110.0f);
  std::vector<Vector3> points(kQueries);
  for (Vector3& point : points) point = {across(random), 0.0f, across(random)};
  return points;
}

void PointAndRotationAtDistance(benchmark::State& state) {
  const VertexPath& track = Track();
  const std::vector<float> distances = RandomDistances(track.length());
  size_t next = 0;
  for (auto _ : state) {
    const float distance = distances[next++ & (kQueries - 1)];
    benchmark::DoNotOptimize(track.GetPointAtDistance(distance));
    benchmark::DoNotOptimize(track.GetRotationAtDistance(distance));
  }
  state.counters["vertices"] = static_cast<double>(track.vertexCount());
}
BENCHMARK(PointAndRotationAtDistance);

// A car driving round: each query a little further on, so the samples it reads are warm.
void PointAndRotationDrivingAlong(benchmark::State& state) {
  const VertexPath& track = Track();
  float distance = 0.0f;
  for (auto _ : state) {
    distance += 0.37f;
    if (distance > track.length()) distance -= track.length();
    benchmark::DoNotOptimize(track.GetPointAtDistance(distance));
    benchmark::DoNotOptimize(track.GetRotationAtDistance(distance));
  }
}
BENCHMARK(PointAndRotationDrivingAlong);

void FrameAtDistance(benchmark::State& state) {
  const VertexPath& track = Track();
  const std::vector<float> distances = RandomDistances(track.length());
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(track.GetFrameAtDistance(distances[next++ & (kQueries - 1)]));
  }
}
BENCHMARK(FrameAtDistance);

void ClosestDistanceNearTheRoad(benchmark::State& state) {
  const VertexPath& track = Track();
  const std::vector<Vector3> points = PointsNearTheRoad(track);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(track.GetClosestDistanceAlongPath(points[next++ & (kQueries - 1)]));
  }
  state.counters["length"] = static_cast<double>(track.length());
}
BENCHMARK(ClosestDistanceNearTheRoad);

void ClosestDistanceAnywhere(benchmark::State& state) {
  const VertexPath& track = Track();
  const std::vector<Vector3> points = PointsAnywhere();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(track.GetClosestDistanceAlongPath(points[next++ & (kQueries - 1)]));
  }
}
BENCHMARK(ClosestDistanceAnywhere);

// The scan of every segment that the tree replaces, for the ratio.
void ClosestDistanceFullScan(benchmark::State& state) {
  const VertexPath& track = Track();
  const std::vector<Vector3> points = PointsNearTheRoad(track);
  const std::vector<Vector3>& vertices = track.points();
  const size_t count = vertices.size();
  size_t next = 0;
  for (auto _ : state) {
    const Vector3& point = points[next++ & (kQueries - 1)];
    float best = kInfinity;
    for (size_t index = 0; index < count; ++index) {
      const Vector3& start = vertices[index];
      const Vector3 delta = vertices[index + 1 < count ? index + 1 : 0] - start;
      const float t = Clamp01(glm::dot(point - start, delta) / glm::dot(delta, delta));
      const Vector3 offset = point - start - delta * t;
      best = std::fmin(best, glm::dot(offset, offset));
    }
    benchmark::DoNotOptimize(best);
  }
}
BENCHMARK(ClosestDistanceFullScan);

// Resampling after an edit: not per frame, but it decides how smooth dragging an anchor is.
void Resample(benchmark::State& state) {
  const BezierPath shape = RaceTrack();
  VertexPath track;
  for (auto _ : state) {
    track.Build(shape, VertexPath::kDefaultSpacing);
    benchmark::DoNotOptimize(track.length());
  }
  state.SetLabel("600-unit track");
}
BENCHMARK(Resample)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
