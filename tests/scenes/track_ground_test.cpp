// The ground and walls of every race track as the cars meet them: ground under every point
// a car can be on, none beyond the open edge where a wall breaks off, the walls that stop a
// car standing exactly where walls are drawn, and a finish line only cars touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/path/path_component.h"
#include "engine/physics/physics.h"
#include "scenes/content/track_mesh.h"
#include "scenes/content/track_shapes.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// The contact handler's fall-off probe: from halfway up the car body, 2 units down.
constexpr float kProbeHeight = 0.9f;
constexpr float kProbeLength = 2.0f;
// Steering holds a car's middle a quarter unit inside a wall's face.
constexpr float kHeldInsideWall = 0.25f;

bool GroundAt(const engine::PathFrame& frame, float sideways) {
  return engine::Physics::Raycast(frame.Offset(sideways, kProbeHeight), -frame.up, kProbeLength,
                                  engine::LayerMask::GetMask({"Ground"}));
}

// Whether a wall collider stands on `side` at this place, where the drawn wall would be.
bool WallColliderAt(const engine::PathFrame& frame, float side, const TrackEdges& edges) {
  engine::RaycastInfo hit;
  if (!engine::Physics::Raycast(frame.Offset(0.0f, 0.5f), side * frame.right, hit, edges.wallOuter + 1.0f,
                                engine::LayerMask::GetMask({"Wall"})))
    return false;
  return std::abs(hit.distance - edges.wallInner) < 0.35f;
}

// Whether d lies within a gap on `side`, clear of its ends.
bool InsideGap(const TrackStyle& style, float d, float side) {
  for (const WallGap& gap : style.wallGaps)
    if (gap.side * side > 0.0f && d > gap.from + 1.0f && d < gap.to - 1.0f) return true;
  return false;
}

TrackShape ShapeOf(const std::string& scene) {
  for (const TrackShape& shape : RaceTracks())
    if (shape.name == scene) return shape;
  return {};
}

class TrackGround : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    race.Open(GetParam());
    shape = ShapeOf(GetParam());
    edges = EdgesFor(shape.style.roadWidth);
    path = &engine::GameObject::Find("Track")->GetComponent<engine::PathComponent>()->vertexPath();
  }
  // Reports at most a few places of one kind, then counts the rest.
  void Miss(int& count, const std::string& what) {
    if (count++ < 5) ADD_FAILURE() << GetParam() << ": " << what;
  }

  RaceWorld race;
  TrackShape shape;
  TrackEdges edges;
  const engine::VertexPath* path = nullptr;
};

TEST_P(TrackGround, GroundUnderEveryPlaceACarCanBeAndNoneBeyondAnOpenEdge) {
  int holes = 0, beyond = 0;
  for (float d = 0.0f; d < path->length(); d += 1.0f) {
    const engine::PathFrame frame = path->GetFrameAtDistance(d);
    for (const float side : {-1.0f, 1.0f}) {
      // A car steered against a wall stays up, and rolls on along that line where it breaks off.
      const float reach = edges.wallInner - kHeldInsideWall;
      for (float x = 0.0f; x <= reach; x += 0.5f)
        if (!GroundAt(frame, side * x)) Miss(holes, "no ground at " + std::to_string(d) + ", " + std::to_string(side * x));
      if (!InsideGap(shape.style, d, side)) continue;
      for (const float out : {edges.ground + 0.5f, edges.ground + 2.0f, edges.ground + 5.0f})
        if (GroundAt(frame, side * out)) Miss(beyond, "ground past the open edge at " + std::to_string(d));
    }
  }
  EXPECT_EQ(holes, 0);
  EXPECT_EQ(beyond, 0);
}

TEST_P(TrackGround, WallsStopCarsExactlyWhereTheyAreDrawn) {
  // The stretches of road each triangle of the drawn walls lies along, on each side.
  struct Span {
    float from, to;
  };
  const TrackMeshes meshes = BuildTrackMeshes(*path, shape.style);
  std::vector<Span> drawn[2];
  for (std::size_t i = 0; i + 2 < meshes.walls.indices.size(); i += 3) {
    float along[3], side = 0.0f;
    for (std::size_t k = 0; k < 3; ++k) {
      const glm::vec3 corner = meshes.walls.positions[meshes.walls.indices[i + k]];
      along[k] = path->GetClosestDistanceAlongPath(corner);
      const engine::PathFrame frame = path->GetFrameAtDistance(along[k]);
      side += glm::dot(corner - frame.point, frame.right);
    }
    Span span{*std::min_element(along, along + 3), *std::max_element(along, along + 3)};
    if (span.to - span.from > 0.5f * path->length()) {  // across the line: measured on into the next lap
      for (float& d : along)
        if (d < 0.5f * path->length()) d += path->length();
      span = {*std::min_element(along, along + 3), *std::max_element(along, along + 3)};
    }
    drawn[side > 0.0f ? 1 : 0].push_back(span);
  }
  const float lap = path->length();
  const auto isDrawn = [&](int side, float d) {
    return std::any_of(drawn[side].begin(), drawn[side].end(),
                       [d, lap](const Span& s) { return (d > s.from && d < s.to) || (d + lap > s.from && d + lap < s.to); });
  };
  int invisible = 0, passable = 0;
  for (float d = 0.5f; d < path->length() - 1.0f; d += 1.0f) {
    const engine::PathFrame frame = path->GetFrameAtDistance(d);
    for (const int s : {0, 1}) {
      const bool collider = WallColliderAt(frame, s == 0 ? -1.0f : 1.0f, edges);
      if (collider && !isDrawn(s, d)) Miss(invisible, "an invisible wall at " + std::to_string(d));
      if (!collider && isDrawn(s, d)) Miss(passable, "a drawn wall with nothing in it at " + std::to_string(d));
    }
  }
  EXPECT_EQ(invisible, 0);
  EXPECT_EQ(passable, 0);
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackGround, ::testing::Values("GuideLevel", "Level1", "Level2", "Level3"));

// Everything the finish line's trigger reports touching, and how often.
class FinishContacts : public engine::Behaviour<FinishContacts> {
 public:
  void OnTriggerEnter(engine::Collider* other) override { Note(other); }
  void OnTriggerStay(engine::Collider* other) override { Note(other); }
  int byCars = 0, byOthers = 0;

 private:
  void Note(engine::Collider* other) {
    const engine::GameObject* cars = engine::GameObject::Find("Game_Part");
    for (const engine::Transform* at = &other->transform(); at; at = at->parent())
      if (cars && at == &cars->transform()) {
        ++byCars;
        return;
      }
    ++byOthers;
  }
};

TEST(FinishLine, OnlyTheCarsTouchItsTrigger) {
  for (const char* scene : {"GuideLevel", "Level2"}) {
    RaceWorld race;
    race.Open(scene);
    auto* contacts = engine::GameObject::Find("Destination")->AddComponent<FinishContacts>();
    ASSERT_TRUE(race.RunCountdown());
    race.Frames(240);  // the whole grid drives through it
    EXPECT_GT(contacts->byCars, 0) << scene;
    EXPECT_EQ(contacts->byOthers, 0) << scene << ": road, walls or scenery touch the finish line";
  }
}

TEST(TrackGaps, EveryRaceButTheGuideLevelHasAGapAwayFromTheStart) {
  for (const TrackShape& shape : RaceTracks()) {
    if (shape.name == "GuideLevel") {
      EXPECT_TRUE(shape.style.wallGaps.empty()) << "the first race keeps its walls all round";
      continue;
    }
    ASSERT_FALSE(shape.style.wallGaps.empty()) << shape.name;
    for (const WallGap& gap : shape.style.wallGaps) {
      EXPECT_GE(gap.to - gap.from, 20.0f) << shape.name << ": a few car lengths long";
      EXPECT_GT(std::min(gap.from, shape.targetLength - gap.to), 100.0f) << shape.name << ": not near the start line";
    }
  }
}

}  // namespace
}  // namespace scenes::testing
