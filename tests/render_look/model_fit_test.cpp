// The models sit where a player expects them: cars on their wheels inside the box their
// contact boxes are laid out for, props standing on the road, scenery clear of the walls.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/path/path.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "scenes/content/track_look.h"
#include "scenes/content/car_models.h"
#include "scenes/content/prop_models.h"
#include "scenes/content/scenery_models.h"

namespace render_look {
namespace {

// Builds cars, props, scenery and whole tracks through the scenes content functions and measures
// the meshes and object trees that come back against the shared size constants. The car tests go
// over the catalogue or pick an index, the scenery tests measure single drawn pieces and then
// whole placements along smoothed track paths, and the last test builds one track twice, whole and
// cut up, to compare them. The tests share only the tolerance, which absorbs float rounding where
// a bound should be met exactly.
constexpr float kTolerance = 1.0e-4f;

TEST(CarModelFit, EachCarStandsOnTheRoadInsideTheCarBox) {
  for (int index = 0; index < scenes::kCarModelCount; ++index) {
    const scenes::CarModel car = scenes::BuildCarModel(index);
    SCOPED_TRACE(car.name);
    const engine::Bounds body = car.body->bounds();
    EXPECT_NEAR(body.min.y, 0.0f, kTolerance) << "the wheels float or sink";
    EXPECT_LE(body.max.y, scenes::kCarHeight);
    // The larger overhang from x = 0 must fit in half the width, so a body pushed to one side
    // fails even when its full width would fit.
    EXPECT_LE(glm::max(-body.min.x, body.max.x), scenes::kCarWidth * 0.5f);
    EXPECT_LE(glm::max(-body.min.z, body.max.z), scenes::kCarLength * 0.5f);
    // Left and right alike, so a car looks the same on either side of the road.
    EXPECT_NEAR(body.min.x, -body.max.x, kTolerance);
  }
}

TEST(CarModelFit, CarNumbersOutsideTheSixWrapRound) {
  // In C++ -1 % 6 is -1, so a bare remainder would not pass the negative cases: -1 has to give car
  // 5, and -6 car 0.
  const struct {
    int index;
    int same;
  } cases[] = {{6, 0}, {7, 1}, {-1, 5}, {-6, 0}};
  for (const auto& test : cases) {
    EXPECT_EQ(scenes::BuildCarModel(test.index).name, scenes::BuildCarModel(test.same).name) << test.index;
  }
}

TEST(CarModelFit, CarObjectsDrawTheCarAndItsShadowUnderTheParent) {
  engine::World world;
  world.MakeCurrent();
  const scenes::CarModel car = scenes::BuildCarModel(2);
  engine::GameObject* holder = world.CreateGameObject("Car3");
  engine::GameObject* body = scenes::AddCarObjects(car, &holder->transform());
  ASSERT_EQ(body->transform().parent(), &holder->transform());
  EXPECT_EQ(body->name(), "Body");
  ASSERT_NE(body->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(body->GetComponent<engine::MeshRenderer>()->mesh, car.body);
  ASSERT_EQ(body->transform().childCount(), 1u + scenes::kWheelCount) << "the shadow and the four wheels";
  // The shadow has to be child 0. The wheels are looked up by name below, so their order among the
  // children is free.
  engine::GameObject* shadow = body->transform().GetChild(0)->gameObject();
  EXPECT_EQ(shadow->name(), "Shadow");
  ASSERT_NE(shadow->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(shadow->GetComponent<engine::MeshRenderer>()->mesh, car.shadow);
  for (const char* name : scenes::kWheelNames) {
    const engine::Transform* wheel = body->transform().Find(name);
    ASSERT_NE(wheel, nullptr) << name;
    EXPECT_EQ(wheel->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr) << "the tyres are drawn with the body";
  }
}

// The wheels' places are where the body's tyres are drawn: each touches the road under its
// corner of the car, the left ones at negative x and the front ones ahead.
TEST(CarModelFit, WheelsSitOnTheRoadAtTheCarsCorners) {
  for (int index = 0; index < scenes::kCarModelCount; ++index) {
    const scenes::CarModel car = scenes::BuildCarModel(index);
    SCOPED_TRACE(car.name);
    ASSERT_GT(car.wheelRadius, 0.0f);
    // Fixes the order of wheelCentres: front before rear, left before right in each pair. The sign
    // and z comparisons below fail if the builder reorders them.
    const auto& [frontLeft, frontRight, rearLeft, rearRight] = car.wheelCentres;
    for (const engine::Vector3& centre : car.wheelCentres) {
      EXPECT_FLOAT_EQ(centre.y, car.wheelRadius) << "touching the road";
      EXPECT_LT(std::abs(centre.x), 0.5f * scenes::kCarWidth);
      // The radius is added along z only, because a wheel reaches that far ahead of and behind its
      // centre; across the car only the centre is checked.
      EXPECT_LT(std::abs(centre.z) + car.wheelRadius, 0.5f * scenes::kCarLength);
    }
    EXPECT_LT(frontLeft.x, 0.0f);
    EXPECT_LT(rearLeft.x, 0.0f);
    EXPECT_GT(frontRight.x, 0.0f);
    EXPECT_GT(rearRight.x, 0.0f);
    EXPECT_GT(frontLeft.z, rearLeft.z);
    EXPECT_GT(frontRight.z, rearRight.z);
    // The tyre is in the body's mesh: some of its vertices reach down to the road there.
    const auto touches = [&](const engine::Vector3& centre) {
      return std::any_of(car.body->positions.begin(), car.body->positions.end(), [&](const glm::vec3& p) {
        // Height and z must match almost exactly, while x may be off by up to 0.3 because the tyre
        // has width. The tyre therefore needs a vertex straight below its centre: a ring turned so
        // that a flat edge faces down would fail.
        return std::abs(p.y) < 1e-4f && std::abs(p.z - centre.z) < 1e-4f && std::abs(p.x - centre.x) < 0.3f;
      });
    };
    for (const engine::Vector3& centre : car.wheelCentres) EXPECT_TRUE(touches(centre));
  }
}

TEST(PropModelFit, PropsStandOnTheRoadAndTheCoinTurnsAboutItsCentre) {
  const struct {
    const char* name;
    scenes::PropModel model;
    float height;
  } standing[] = {{"prop box", scenes::PropBoxModel(), scenes::kPropBoxSize},
                  {"cone", scenes::ConeModel(), scenes::kConeHeight},
                  {"barrier", scenes::BarrierModel(), 1.09f}};
  for (const auto& prop : standing) {
    const engine::Bounds bounds = prop.model.mesh->bounds();
    EXPECT_NEAR(bounds.min.y, 0.0f, kTolerance) << prop.name;
    EXPECT_NEAR(bounds.max.y, prop.height, 0.01f) << prop.name;
  }
  const engine::Bounds coin = scenes::CoinModel().mesh->bounds();
  // With its middle at the origin the coin spins in place; an offset would make it swing round in
  // a circle.
  EXPECT_NEAR(glm::length(coin.Center()), 0.0f, kTolerance);
  EXPECT_NEAR(coin.max.y, scenes::kCoinRadius, kTolerance);
  const engine::Bounds rocket = scenes::RocketModel().mesh->bounds();
  EXPECT_NEAR(rocket.max.z, scenes::kRocketLength * 0.5f, 0.01f);
}

TEST(SceneryFit, EveryPieceStaysWithinTheGroundItClaims) {
  scenes::ContentRandom random(5);
  const scenes::TrackStyle style = scenes::GuideLevelTrack().style;
  for (int i = 0; i < 200; ++i) {
    // One piece in four is a backdrop tree, so the 200 rounds measure 50 of those and 150 from the
    // general draw.
    const scenes::SceneryPlacement item = i % 4 == 0 ? scenes::DrawBackdropTree(random) : scenes::DrawScenery(random);
    scenes::MeshBuilder builder("piece");
    scenes::AddSceneryModel(builder, item, style);
    const engine::Mesh mesh = builder.Build();
    float reach = 0.0f;
    // Reach is the distance from the vertical axis, with height left out, so the result still
    // holds however the piece is turned about that axis.
    for (const glm::vec3& p : mesh.positions) reach = glm::max(reach, glm::length(glm::vec2(p.x, p.z)));
    EXPECT_LE(reach, item.radius) << "kind " << static_cast<int>(item.kind) << " at scale " << item.scale;
    // Unlike the props, scenery may sink below the ground; only a gap under it fails.
    EXPECT_LE(mesh.bounds().min.y, 0.0f) << "kind " << static_cast<int>(item.kind) << " floats";
  }
}

TEST(SceneryFit, NoPieceStandsNearerTheRoadThanItsClearanceNorInTheWaterBesideAGap) {
  for (const scenes::TrackShape& track : scenes::RaceTracks()) {
    const engine::VertexPath path(engine::BezierPath::Smooth(track.anchors), 1.0f);
    const scenes::TrackEdges edges = scenes::EdgesFor(track.style.roadWidth);
    const std::vector<scenes::SceneryPlacement> placed = scenes::PlaceScenery(path, track.style);
    EXPECT_GT(placed.size(), 40u) << track.name;
    for (const scenes::SceneryPlacement& item : placed) {
      const float toRoad = glm::length(item.position - path.GetClosestPointOnPath(item.position));
      // Positions are piece centres, so the radius is added to keep the nearest edge clear too.
      // The 0.01 is slack for rounding.
      EXPECT_GE(toRoad, edges.clear + item.radius - 0.01f) << track.name;
      const engine::PathFrame frame = path.GetFrameAtDistance(path.GetClosestDistanceAlongPath(item.position));
      // Signed offset across the road, positive towards frame.right. Its product with gap.side is
      // positive when the piece and the gap lie on the same side.
      const float side = glm::dot(item.position - frame.point, frame.right);
      const float along = path.GetClosestDistanceAlongPath(item.position);
      for (const scenes::WallGap& gap : track.style.wallGaps) {
        // The gap is widened by the piece's radius at both ends, so a piece centred just outside
        // still counts if it overhangs. For a gap from 100 to 120 and a radius of 3, a piece at 98
        // is checked and one at 96 is not.
        if (side * gap.side > 0.0f && along > gap.from - item.radius && along < gap.to + item.radius) {
          EXPECT_GE(toRoad, edges.ground + scenes::kChannelWidth + item.radius - 0.01f) << track.name << " at " << along;
        }
      }
    }
  }
}

TEST(TrackPartsFit, PartsHoldEveryTriangleOfTheirPieceEachInOneGroundCell) {
  const scenes::TrackShape track = scenes::Level2Track();
  const engine::VertexPath path(engine::BezierPath::Smooth(track.anchors), 1.0f);
  const scenes::TrackMeshes whole = scenes::BuildTrackMeshes(path, track.style);
  const struct {
    const char* name;
    // A reference into whole, which must outlive this table; no mesh is copied.
    const engine::Mesh& mesh;
  } kinds[] = {{"Road", whole.road}, {"Kerbs", whole.kerbs}, {"Walls", whole.walls}, {"Ground", whole.ground},
               {"Scenery", whole.scenery}};
  const std::vector<scenes::TrackPiece> pieces = scenes::BuildTrackPieces(path, track.style);
  for (const auto& kind : kinds) {
    const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const scenes::TrackPiece& p) { return p.name == kind.name; });
    // Stops the test here, since the iterator is dereferenced next.
    ASSERT_NE(piece, pieces.end()) << kind.name;
    EXPECT_GT(piece->parts.size(), 1u) << kind.name << " is not cut up";
    std::size_t triangles = 0;
    for (const auto& part : piece->parts) {
      triangles += part->TriangleCount();
      // Triangle middles of one part share a cell (the grass's cells are twice the size),
      // so the part is no wider than its cell and a triangle's reach (a ground square's
      // 25 units) either side.
      const engine::Bounds bounds = part->bounds();
      // Every kind is held to the limit of the double-sized cells, so for the others this is a
      // looser bound.
      EXPECT_LE(glm::max(bounds.Size().x, bounds.Size().z), 2.0f * engine::RenderSystem::kStaticCellSize + 50.0f)
          << kind.name;
    }
    // Equal totals show that the cutting changed no triangle count: a triangle dropped at a cell
    // border, or put into two parts, would alter the sum.
    EXPECT_EQ(triangles, kind.mesh.TriangleCount()) << kind.name;
  }
}

}  // namespace
}  // namespace render_look
