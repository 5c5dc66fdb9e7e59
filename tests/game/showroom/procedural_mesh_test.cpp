// The decorations' bars and arcs: the mesh each object draws, for every pivot alignment,
// degenerate segment counts and angles, and while their length or end angle is tweened.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/mesh_renderer.h"
#include "game/showroom/rect_mesh.h"
#include "game/showroom/ring_mesh.h"
#include "tests/support/frame.h"

namespace {

using Align = RectMesh::PivotAlign;

struct ShapeTest : ::testing::Test {
  engine::World world;

  // Runs before each test body, so the tweens and components used there already have their systems
  // when the first frame runs.
  ShapeTest() { engine::InstallStandardSystems(world); }

  // A shape whose fields `set` fills before it is created, as a scene author's would be.
  template <class Shape, class Setup>
  Shape* Make(Setup set) {
    engine::GameObject* object = world.CreateGameObject("Shape");
    // The component is added while the object is inactive, and the object is switched on only
    // after `set` has filled the fields. The mesh is therefore built from the test's values and
    // not from the defaults.
    object->SetActive(false);
    auto* shape = object->AddComponent<Shape>();
    set(*shape);
    object->SetActive(true);
    return shape;
  }
  // Fetches the mesh through the renderer on every call, so a test that calls it again after a
  // write sees what would be drawn now. It checks no pointer: the shape needs a MeshRenderer that
  // already holds a mesh.
  static const engine::Mesh& Drawn(const engine::Component* shape) {
    return *shape->GetComponent<engine::MeshRenderer>()->mesh;
  }
  void Seconds(float seconds) {
    // Rounds to the nearest whole frame, because a quotient that falls just under a whole number
    // would lose a frame if it were truncated.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world.Frame(kFrame);
  }
};

// Every index names a vertex, every vertex has a uv, and no coordinate is NaN or infinite.
void ExpectWellFormed(const engine::Mesh& mesh) {
  // A failed ASSERT returns from this helper only, so the calling test goes on with its own
  // checks. The non-empty check matters because the index loop below would pass on a mesh without
  // triangles.
  ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  ASSERT_FALSE(mesh.indices.empty());
  for (uint32_t index : mesh.indices) EXPECT_LT(index, mesh.positions.size());
  for (const glm::vec3& p : mesh.positions)
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << p.x << " " << p.y << " " << p.z;
}

// The size is asserted first because the loop indexes both lists by the expected count. A
// tolerance of 0 demands exact equality.
void ExpectVertices(const engine::Mesh& mesh, const std::vector<glm::vec3>& expected, float tolerance) {
  ASSERT_EQ(mesh.positions.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(mesh.positions[i].x, expected[i].x, tolerance);
    EXPECT_NEAR(mesh.positions[i].y, expected[i].y, tolerance);
    EXPECT_NEAR(mesh.positions[i].z, expected[i].z, tolerance);
  }
}

// Corners come in the order low x and low z, high x and low z, low x and high z, high x and high
// z. Left and Right place the pivot on that edge: width 2 spans 0 to 2 for Left and -2 to 0 for
// Right, and length 4 does the same along z. The offset is added afterwards, so in the last case x
// runs from -1 + 0.5 = -0.5 to 1 + 0.5 = 1.5.
TEST_F(ShapeTest, ABarsCornersFollowItsPivotOnEachSide) {
  struct Case {
    Align width, length;
    glm::vec3 offset;
    std::vector<glm::vec3> corners;
  };
  // Width 2 along x, length 4 along z.
  const Case cases[] = {
      {Align::Center, Align::Center, {0, 0, 0}, {{-1, 0, -2}, {1, 0, -2}, {-1, 0, 2}, {1, 0, 2}}},
      {Align::Left, Align::Right, {0, 0, 0}, {{0, 0, -4}, {2, 0, -4}, {0, 0, 0}, {2, 0, 0}}},
      {Align::Right, Align::Left, {0, 0, 0}, {{-2, 0, 0}, {0, 0, 0}, {-2, 0, 4}, {0, 0, 4}}},
      {Align::Center, Align::Left, {0.5f, 1, -1}, {{-0.5f, 1, -1}, {1.5f, 1, -1}, {-0.5f, 1, 3}, {1.5f, 1, 3}}},
  };
  for (const Case& c : cases) {
    // Packs both alignments into one number for the failure message, with width as the tens digit
    // and length as the units digit.
    SCOPED_TRACE(static_cast<int>(c.width) * 10 + static_cast<int>(c.length));
    RectMesh* bar = Make<RectMesh>([&](RectMesh& b) {
      b.m_Width = 2;
      b.m_Length = 4;
      b.widthAlign = c.width;
      b.lengthAlign = c.length;
      b.offset = c.offset;
    });
    const engine::Mesh& mesh = Drawn(bar);
    ExpectVertices(mesh, c.corners, 0.0f);
    // Both triangles share the diagonal from corner 0 to corner 3 and are wound the same way: the
    // cross product of their edges points along +y. Swapping two indices would turn that triangle
    // over.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 2, 3, 0, 3, 1}));
    EXPECT_EQ(mesh.uvs, (std::vector<glm::vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_TRUE(mesh.normals.empty()) << "the mesh points them up itself";
  }
}

// Vertices come in pairs, inner then outer, one pair per spoke, at (r cos a, 0, r sin a). Radius 1
// and width 0.2 give radii 0.9 and 1.1. Four segments need five spokes and so 10 vertices.
TEST_F(ShapeTest, AnArcIsBuiltFromItsSegmentsRadiusWidthAndAngles) {
  struct Case {
    const char* name;
    int segment;
    float begin, end;
    size_t vertexCount;
    std::vector<std::pair<size_t, glm::vec3>> pinned;  // radius 1, width 0.2
  };
  // At 45 degrees the sine equals the cosine, so c45 serves for both x and z. At 30 degrees the
  // sine is 0.5, which gives the z values 0.45 and 0.55 below.
  const float c45 = std::cos(0.785398163f), c30 = std::cos(0.523598776f);
  const Case cases[] = {
      {"no segments build one", 0, 0, 90, 4, {{0, {0.9f, 0, 0}}, {1, {1.1f, 0, 0}}, {2, {0, 0, 0.9f}}, {3, {0, 0, 1.1f}}}},
      {"negative segments build one", -3, 0, 90, 4, {{0, {0.9f, 0, 0}}, {3, {0, 0, 1.1f}}}},
      {"four quads over a quarter turn", 4, 0, 90, 10,
       {{0, {0.9f, 0, 0}}, {1, {1.1f, 0, 0}}, {4, {0.9f * c45, 0, 0.9f * c45}}, {8, {0, 0, 0.9f}}, {9, {0, 0, 1.1f}}}},
      {"begin above end sweeps back", 2, 90, 0, 6,
       {{0, {0, 0, 0.9f}}, {3, {1.1f * c45, 0, 1.1f * c45}}, {4, {0.9f, 0, 0}}, {5, {1.1f, 0, 0}}}},
      {"equal angles lie flat on one spoke", 2, 30, 30, 6,
       {{0, {0.9f * c30, 0, 0.45f}}, {2, {0.9f * c30, 0, 0.45f}}, {5, {1.1f * c30, 0, 0.55f}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RingMesh* arc = Make<RingMesh>([&](RingMesh& r) {
      r.segment = c.segment;
      r._ringRadius = 1;
      r.ringWidth = 0.2f;
      r._angleBegin = c.begin;
      r._angleEnd = c.end;
    });
    const engine::Mesh& mesh = Drawn(arc);
    ExpectWellFormed(mesh);
    ASSERT_EQ(mesh.positions.size(), c.vertexCount);
    for (const auto& [index, at] : c.pinned) {
      SCOPED_TRACE(index);
      EXPECT_NEAR(mesh.positions[index].x, at.x, 1e-5f);
      EXPECT_EQ(mesh.positions[index].y, 0.0f);
      EXPECT_NEAR(mesh.positions[index].z, at.z, 1e-5f);
    }
    // Turns vertexCount = 2 * (quads + 1) around: 10 vertices give 4 quads. For the zero and
    // negative cases 4 vertices give 1, so the component must have written the raised count back
    // to its field.
    const size_t quads = c.vertexCount / 2 - 1;
    EXPECT_EQ(arc->segment, static_cast<int>(quads)) << "the count it was built with is kept";
    EXPECT_EQ(mesh.indices.size(), 6 * quads);
    const auto last = static_cast<uint32_t>(2 * quads - 2);  // the last quad's first vertex
    // With four quads `last` is 6, and the final triangles are 6, 8, 9 and 6, 9, 7: the same
    // pattern as the bar's, moved on by two vertices per quad.
    EXPECT_EQ(std::vector<uint32_t>(mesh.indices.end() - 6, mesh.indices.end()),
              (std::vector<uint32_t>{last, last + 2, last + 3, last, last + 3, last + 1}));
    EXPECT_EQ(mesh.uvs[0], glm::vec2(0, 0));
    EXPECT_EQ(mesh.uvs[1], glm::vec2(1, 0));
    // The last pair starts with an inner vertex, which keeps u = 0, while v has run from 0 at the
    // first spoke to 1 at the last.
    EXPECT_EQ(mesh.uvs[c.vertexCount - 2].x, 0.0f);
    EXPECT_NEAR(mesh.uvs.back().y, 1.0f, 1e-6f);
  }
}

TEST_F(ShapeTest, WritingAnAngleOrTheSegmentCountRebuildsAConsistentArc) {
  RingMesh* arc = Make<RingMesh>([](RingMesh& r) {
    r.segment = 2;
    r._ringRadius = 2;
    r.ringWidth = 0.5f;
    r._angleEnd = 180;
  });
  arc->AngleBegin(90);
  // The inner radius is 2 - 0.5 / 2 = 1.75. The arc now starts at 90 degrees, on +z, and its third
  // spoke (vertex 4) lies at 180 degrees, on -x.
  EXPECT_NEAR(Drawn(arc).positions[0].z, 1.75f, 1e-5f);
  EXPECT_NEAR(Drawn(arc).positions[4].x, -1.75f, 1e-5f);
  // The scene may change the count after the arc was built; the next write builds triangles
  // and uvs for it too, rather than vertices that the old triangles do not match.
  arc->segment = 5;
  arc->AngleEnd(0);
  ExpectWellFormed(Drawn(arc));
  // Five segments give six spokes, so 12 vertices, and 5 * 6 = 30 indices. The sweep runs
  // backwards here, from 90 to 0.
  EXPECT_EQ(Drawn(arc).positions.size(), 12u);
  EXPECT_EQ(Drawn(arc).indices.size(), 30u);
  // The lower limit of one segment holds on a rebuild as well as on the first build: 0 yields one
  // quad with 4 vertices.
  arc->segment = 0;
  arc->AngleEnd(45);
  ExpectWellFormed(Drawn(arc));
  EXPECT_EQ(Drawn(arc).positions.size(), 4u);
}

TEST_F(ShapeTest, TweensGrowTheBarAndSweepTheArcAfterTheirDelay) {
  RectMesh* bar = Make<RectMesh>([](RectMesh& b) {
    b.m_Width = 0.1f;
    b.lengthAlign = Align::Left;
  });
  RingMesh* arc = Make<RingMesh>([](RingMesh& r) {
    r.segment = 8;
    r._ringRadius = 1;
    r.ringWidth = 0.1f;
  });
  // The tween waits 0.25 s and then runs for 0.5 s, so it ends at 0.75 s. The checks fall at 0.2 s
  // (still waiting), 0.5 s (half way) and 0.8 s (over).
  bar->DoLength(3, 0.5f, 0.25f);
  arc->DoEndAngle(180, 0.5f, 0.25f);
  Seconds(0.2f);
  EXPECT_EQ(bar->length(), 0.0f);
  EXPECT_EQ(arc->AngleEnd(), 0.0f);
  Seconds(0.3f);
  EXPECT_GT(bar->length(), 0.5f);
  EXPECT_LT(bar->length(), 3.0f);
  // The bar is aligned Left, so it starts at z = 0 and its far corner's z is the length itself.
  EXPECT_NEAR(Drawn(bar).positions[3].z, bar->length(), 1e-6f) << "the drawn bar follows every step";
  // The direction of the last vertex gives the drawn end angle in radians. The sweep stays between
  // 0 and 180 degrees, where atan2 does not wrap.
  EXPECT_NEAR(std::atan2(Drawn(arc).positions.back().z, Drawn(arc).positions.back().x),
              arc->AngleEnd() * 0.017453292f, 1e-4f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(bar->length(), 3.0f);
  EXPECT_FLOAT_EQ(arc->AngleEnd(), 180.0f);
  // The outer radius is 1 + 0.1 / 2 = 1.05, and at 180 degrees it points along -x.
  EXPECT_NEAR(Drawn(arc).positions.back().x, -1.05f, 1e-5f);
}

}  // namespace
