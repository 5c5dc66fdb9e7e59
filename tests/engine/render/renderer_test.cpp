/*
 * Draws small scenes into a 64 by 64 offscreen target and checks the pixels and counters that come
 * out. A typical test builds meshes and materials, lists them as draw items, calls Draw, which
 * renders and reads the target back, and compares a few pixels counted from the top-left. The
 * counters describe the latest frame, so they are read before the next Draw. An item points at its
 * mesh and material: both must outlive the draw, and an edit to either can show in the next one.
 */
#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing_render {
namespace {

// Written as 0xRRGGBBAA, the layout PixelNear compares. The 0x000000FF used further down is opaque
// black, the background a camera has here when a test sets no clear colour.
constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// No light touches this shader, so a channel of 0 or 1 comes out as exactly 0 or 255 and tests can
// compare with a tolerance of 0.
Material MakeUnlit(glm::vec4 color) {
  Material material(ShaderKind::UnlitColor);
  material.SetColor("_Color", color);
  return material;
}

TEST_F(RenderTest, ClearColourFillsTheWholeTarget) {
  CameraData camera = MakeCamera();
  camera.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
  Image image = Draw(camera, {});
  EXPECT_EQ(image.width, kSize);
  // The four outermost pixels catch a viewport that is too small or shifted, which the centre
  // alone would not show.
  for (auto [x, y] : {std::pair{0, 0}, {kSize - 1, 0}, {0, kSize - 1}, {kSize - 1, kSize - 1}, {32, 32}}) {
    EXPECT_TRUE(PixelNear(image, x, y, kBlue, 0));
  }
}

TEST_F(RenderTest, UnlitQuadCoversTheCentreButNotTheCorners) {
  Mesh quad = MakeQuad();
  Material red = MakeUnlit({1, 0, 0, 1});
  DrawItem items[] = {{&quad, &red}};
  Image image = Draw(MakeCamera(), items);
  // At distance 5 the quad covers about pixels 21 to 43 both ways, so the centre is well inside it
  // and the pixels near the corners are well outside.
  EXPECT_TRUE(PixelNear(image, 32, 32, kRed, 0));
  EXPECT_TRUE(PixelNear(image, 1, 1, 0x000000FF, 0));
  EXPECT_TRUE(PixelNear(image, 62, 62, 0x000000FF, 0));
}

TEST_F(RenderTest, AnInsetDrawsOnlyInItsCornerOverTheMainView) {
  Mesh quad = MakeQuad();
  Material red = MakeUnlit({1, 0, 0, 1});
  DrawItem items[] = {{&quad, &red}};
  renderer_->Render(MakeCamera(), LightData{}, items);
  // The top-right quarter: bottom-left corner (32, 32) in GL's frame.
  CameraData inset = MakeCamera(5.0f, {32, 32});
  inset.viewportOrigin = {32, 32};
  inset.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
  renderer_->RenderInset(inset, LightData{}, items);
  const Image image = ReadPixels(kSize, kSize);
  // The viewport origin counts from the bottom but image rows count from the top, so the inset
  // fills columns 32 to 63 and rows 0 to 31, with its middle at (48, 16).
  EXPECT_TRUE(PixelNear(image, 60, 3, kBlue, 0)) << "the inset's own background in its corner";
  EXPECT_TRUE(PixelNear(image, 48, 16, kRed, 0)) << "the inset's view of the quad, at its middle";
  EXPECT_TRUE(PixelNear(image, 3, 60, 0x000000FF, 0)) << "the main view's background is left alone";
  // The main quad reaches into the inset's corner, where it is painted over. Row 40 is below the
  // inset, so the quad must still be there.
  EXPECT_TRUE(PixelNear(image, 26, 40, kRed, 0)) << "so is the main view's quad";
  EXPECT_EQ(renderer_->stats().drawCalls, 2) << "both views count in the frame";
}

TEST_F(RenderTest, BackFacesAreCulledUnlessTheMaterialIsTwoSided) {
  Mesh quad = MakeQuad();
  Material red = MakeUnlit({1, 0, 0, 1});
  // Half a turn about y points the quad's front along +z, away from the camera, which then sees
  // its back.
  glm::mat4 turned = glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(0, 1, 0));
  DrawItem items[] = {{&quad, &red, turned}};
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, 0x000000FF, 0));
  // The item holds a pointer to this material, so the same array draws with the new setting.
  red.cullBackFaces = false;
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, kRed, 0));
}

TEST_F(RenderTest, LitBoxIsBrighterOnTheSideFacingTheLight) {
  Mesh box = MakeBox();
  Material lit(ShaderKind::LitVertexColor);
  // Turned 45 degrees, the camera sees the old front face on the left and the old right
  // face on the right; the light comes from the left.
  glm::mat4 model = glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0));
  DrawItem items[] = {{&box, &lit, model}};
  LightData light;
  light.direction = {1.0f, 0.0f, 0.2f};
  light.ambient = glm::vec3(0.2f);
  Image image = Draw(MakeCamera(3.0f), items, light);
  // Shifting by 24 leaves the top byte, red. The box is white, so red alone tells how bright a
  // face is.
  auto red = [&](int x) { return PixelAt(image, x, 32) >> 24; };
  EXPECT_GT(red(26), 200u);
  // The right face's normal is about (0.71, 0, -0.71), which points the way the light travels, so
  // the sun adds nothing and ambient leaves 0.2 * 255 = 51.
  EXPECT_NEAR(static_cast<int>(red(38)), 51, 3);  // ambient only
}

TEST_F(RenderTest, FogBlendsDistantSurfacesTowardsTheFogColour) {
  Mesh quad = MakeQuad();
  Material lit(ShaderKind::LitVertexColor);
  DrawItem items[] = {{&quad, &lit}};
  LightData light;
  light.ambient = glm::vec3(1.0f);
  light.fog = true;
  light.fogColor = {0, 0, 1};
  light.fogStart = 0.0f;
  // The quad is 5 from the camera, far past the fog's end at 1, so nothing of its own white may
  // remain.
  light.fogEnd = 1.0f;
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items, light), 32, 32, kBlue, 1));
}

TEST_F(RenderTest, FogFadesIntoTheHorizonOfTheSkyBehindIt) {
  Mesh quad = MakeQuad();
  Material lit(ShaderKind::LitVertexColor);
  Material sky(ShaderKind::Sky);
  sky.SetColor("_HorizonColor", {0, 1, 0, 1});
  DrawItem items[] = {{&quad, &lit}};
  LightData light;
  light.fog = true;
  light.fogColor = {0, 0, 1};
  light.fogStart = 0.0f;
  light.fogEnd = 1.0f;
  CameraData camera = MakeCamera();
  camera.sky = &sky;
  // Green, not the blue of fogColor: with a sky behind, fog takes the sky's horizon colour, so
  // that distant things melt into what is drawn behind them.
  EXPECT_TRUE(PixelNear(Draw(camera, items, light), 32, 32, kGreen, 1));
}

// One tiling of the checker and the pixel to look at, in image coordinates from the top-left.
struct TextureCase {
  glm::vec2 scale;
  glm::vec2 offset;
  int x, y;
  std::uint32_t expected;
};

TEST_F(RenderTest, TexturedQuadShowsTheCheckerWhereTilingPutsIt) {
  // At distance 2 the quad spans pixels 4..59; its quadrants' centres are near 18 and 45.
  const TextureCase cases[] = {
      {{1, 1}, {0, 0}, 18, 18, kRed},   {{1, 1}, {0, 0}, 45, 18, kGreen},
      {{1, 1}, {0, 0}, 18, 45, kBlue},  {{1, 1}, {0, 0}, 45, 45, kWhite},
      {{2, 2}, {0, 0}, 11, 11, kRed},   {{2, 2}, {0, 0}, 25, 11, kGreen},
      {{1, 1}, {0.5f, 0}, 18, 18, kGreen},
  };
  Mesh quad = MakeQuad();
  Material textured(ShaderKind::UnlitTextured);
  // This shader kind starts in the transparent queue; the checker is fully opaque, so it is drawn
  // as an opaque thing here.
  textured.queue = RenderQueue::Opaque;
  textured.SetTexture("_MainTex", MakeChecker());
  DrawItem items[] = {{&quad, &textured}};
  for (const TextureCase& test : cases) {
    // With scale 2 each repeat is about 28 pixels wide and each checker cell 14, so pixel 11 falls
    // in the first cell, red, and 25 in the second, green. With offset 0.5, pixel 18 moves from u
    // = 0.25 to 0.75, also green.
    textured.SetTextureScale("_MainTex", test.scale);
    textured.SetTextureOffset("_MainTex", test.offset);
    Image image = Draw(MakeCamera(2.0f), items);
    EXPECT_TRUE(PixelNear(image, test.x, test.y, test.expected, 0))
        << "scale " << test.scale.x << " offset " << test.offset.x;
  }
}

TEST_F(RenderTest, LitTexturedMultipliesTheTextureByTheLight) {
  Mesh quad = MakeQuad();
  Material textured(ShaderKind::LitTextured);
  textured.SetTexture("_MainTex", MakeChecker());
  DrawItem items[] = {{&quad, &textured}};
  LightData light;
  light.ambient = glm::vec3(0.5f);
  // With the directional light off, ambient is the whole light: the green cell's 255 * 0.5 is
  // 127.5, and the tolerance of 1 allows either rounding to 0x80 or 0x7F.
  light.intensity = 0.0f;
  Image image = Draw(MakeCamera(2.0f), items, light);
  EXPECT_TRUE(PixelNear(image, 45, 18, 0x008000FF, 1));
}

TEST_F(RenderTest, NearerObjectHidesTheFartherOneInEitherOrder) {
  Mesh quad = MakeQuad();
  Material red = MakeUnlit({1, 0, 0, 1});
  Material blue = MakeUnlit({0, 0, 1, 1});
  DrawItem nearFirst[] = {{&quad, &red, Translation({0, 0, -1})}, {&quad, &blue, Translation({0, 0, 1})}};
  // The camera stands at z = -5, so red at z = -1 is 4 away and blue at z = 1 is 6 away. Giving
  // them both ways round shows that depth decides, not the order in the array.
  DrawItem farFirst[] = {nearFirst[1], nearFirst[0]};
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), nearFirst), 32, 32, kRed, 0));
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), farFirst), 32, 32, kRed, 0));
}

// Two quads at one depth: the one drawn first keeps the pixel. The red one, made first,
// must win whichever of the two lies lower in memory and whatever order they are given in,
// both when they differ in material and when they share one and differ in mesh.
TEST_F(RenderTest, OpaqueItemsAtOneDepthDrawInTheOrderTheirMaterialsAndMeshesWereMade) {
  for (bool madeFirstLiesLower : {true, false}) {
    for (bool givenFirst : {true, false}) {
      const std::size_t firstSlot = madeFirstLiesLower ? 0 : 1;  // slot 0 lies lower
      // Each emplace builds its object inside the array, so the slot fixes which address is lower
      // while the order of the two calls fixes which was made first. That lets the test vary one
      // without the other.
      std::array<std::optional<Material>, 2> materials;
      const Material& red = materials[firstSlot].emplace(MakeUnlit({1, 0, 0, 1}));
      const Material& blue = materials[1 - firstSlot].emplace(MakeUnlit({0, 0, 1, 1}));
      Mesh quad = MakeQuad();
      DrawItem byMaterial[] = {{&quad, &red}, {&quad, &blue}};

      std::array<std::optional<Mesh>, 2> meshes;
      const Mesh& redQuad = meshes[firstSlot].emplace(MakeQuad({1, 0, 0, 1}));
      const Mesh& blueQuad = meshes[1 - firstSlot].emplace(MakeQuad({0, 0, 1, 1}));
      // A shared white material leaves the meshes' own vertex colours to show, so the pixel tells
      // which mesh was drawn first.
      Material white = MakeUnlit({1, 1, 1, 1});
      DrawItem byMesh[] = {{&redQuad, &white}, {&blueQuad, &white}};

      for (DrawItem* items : {byMaterial, byMesh}) {
        // Swapping changes the order given to the renderer but not when the objects were made, so
        // red is still the expected winner.
        if (!givenFirst) std::swap(items[0], items[1]);
        EXPECT_TRUE(PixelNear(Draw(MakeCamera(), std::span<const DrawItem>(items, 2)), 32, 32, kRed, 0))
            << (items == byMaterial ? "materials" : "meshes") << ", made first lies "
            << (madeFirstLiesLower ? "lower" : "higher") << ", given " << (givenFirst ? "first" : "second");
      }
    }
  }
}

TEST_F(RenderTest, TransparentItemsBlendOverOpaqueOnes) {
  Mesh quad = MakeQuad();
  Material blue = MakeUnlit({0, 0, 1, 1});
  Material glass(ShaderKind::UnlitTextured);
  glass.SetColor("_Color", {1, 0, 0, 0.5f});
  // The glass is listed first yet must be drawn last. Half of its red over half of the blue gives
  // 0x80 in both channels; drawn first, it would have blended with the black background instead.
  DrawItem items[] = {{&quad, &glass, Translation({0, 0, -1})}, {&quad, &blue}};
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, 0x800080FF, 1));
}

TEST_F(RenderTest, TransparentItemsAreDrawnBackToFrontWhateverTheGivenOrder) {
  Mesh quad = MakeQuad();
  Material red(ShaderKind::UnlitTextured);
  red.SetColor("_Color", {1, 0, 0, 0.5f});
  Material green(ShaderKind::UnlitTextured);
  green.SetColor("_Color", {0, 1, 0, 0.5f});
  // Near red over far green over black: red keeps half, green a quarter.
  DrawItem items[] = {{&quad, &red, Translation({0, 0, -1})}, {&quad, &green, Translation({0, 0, 1})}};
  // Green over black leaves 0.5, and red over that leaves red 0.5 and green 0.25, so 0x80 and
  // 0x40. Drawn in the given order the two values would change places.
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, 0x804000FF, 1));
}

TEST_F(RenderTest, SkyFillsOnlyWhatNothingCovers) {
  Mesh quad = MakeQuad();
  Material red = MakeUnlit({1, 0, 0, 1});
  Material sky(ShaderKind::Sky);
  sky.SetColor("_TopColor", {0, 1, 0, 1});
  // Top and horizon share one colour, so the pixel above the quad is green whatever its exact
  // height in the sky.
  sky.SetColor("_HorizonColor", {0, 1, 0, 1});
  CameraData camera = MakeCamera();
  camera.sky = &sky;
  DrawItem items[] = {{&quad, &red}};
  Image image = Draw(camera, items);
  EXPECT_TRUE(PixelNear(image, 32, 32, kRed, 0));
  EXPECT_TRUE(PixelNear(image, 32, 2, kGreen, 0));
}

// Nothing is drawn under the camera, so what shows low on the screen tells whether the sky
// was drawn there (its blend towards the bottom colour) or left to the ground the scene
// promised (the clear, in the sky's colour at the line where the ground would end).
TEST_F(RenderTest, TheSkyIsLeftOutOnlyWhereThePromisedGroundWouldBeDrawn) {
  Material sky(ShaderKind::Sky);
  sky.SetColor("_TopColor", {0, 1, 0, 1});
  sky.SetColor("_HorizonColor", {0, 1, 0, 1});
  sky.SetColor("_BottomColor", {0, 0, 1, 1});
  // Each of the other cases changes one number of "ground all round", the one case where the sky
  // may be left out, so a failure names the condition that was missed. The camera is at height 0,
  // one above the ground at -1.
  const struct {
    const char* name;
    float groundHeight, reach, farClip, fogEnd;
    bool leftOut;
  } cases[] = {
      {"no ground promised", -1.0f, 0.0f, 100.0f, 0.0f, false},
      {"ground all round", -1.0f, 50.0f, 100.0f, 0.0f, true},
      {"the ground past the far plane is clipped", -1.0f, 50.0f, 2.0f, 0.0f, false},
      {"the ground past the fog's end is not drawn", -1.0f, 50.0f, 100.0f, 2.0f, false},
      {"the camera under the ground", 1.0f, 50.0f, 100.0f, 0.0f, false},
  };
  for (const auto& c : cases) {
    CameraData camera = MakeCamera();
    camera.sky = &sky;
    camera.farClip = c.farClip;
    camera.ground = {c.groundHeight, c.reach};
    LightData light;
    // A fogEnd of 0 in the table stands for no fog.
    light.fog = c.fogEnd > 0.0f;
    light.fogEnd = c.fogEnd;
    const Image image = Draw(camera, {}, light);
    EXPECT_TRUE(PixelNear(image, 32, 4, kGreen, 0)) << c.name << ": the sky above the horizon";
    // 27 degrees down: the sky's own colour there is a little more blue than green.
    const std::uint32_t low = PixelAt(image, 32, 60);
    if (c.leftOut) {
      // The ground would end 50 out and 1 down, about one degree below the horizon. The sky there
      // already holds a trace of the bottom blue, which is why the clear is compared with a
      // tolerance of 8.
      EXPECT_TRUE(PixelNear(image, 32, 60, kGreen, 8)) << c.name;
    } else {
      // Bits 8 to 15 are blue. A sky drawn this low is well on its way to the bottom colour, while
      // the clear stays almost pure green.
      EXPECT_GT((low >> 8) & 0xFFu, 100u) << c.name << std::hex << ": " << low;
    }
  }
}

TEST_F(RenderTest, CountsDrawCallsAndTrianglesAndCullsWhatIsOutOfView) {
  Mesh quad = MakeQuad();
  Mesh box = MakeBox();
  Material red = MakeUnlit({1, 0, 0, 1});
  DrawItem items[] = {{&quad, &red},
                      {&box, &red, Translation({1, 0, 0})},
                      {&box, &red, Translation({0, 0, -20})},  // behind the camera
                      {&box, &red, Translation({50, 0, 0})}};  // far to the right
  Draw(MakeCamera(), items);
  // The quad and the first box remain, 2 + 12 = 14 triangles. The box at z = -20 is behind the
  // camera at -5, and at x = 50 the last is far beyond the 2.9 or so seen to each side at that
  // depth.
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
  EXPECT_EQ(renderer_->stats().triangles, 14);
  EXPECT_EQ(renderer_->stats().culled, 2);
}

TEST_F(RenderTest, ALitThingWhollyPastTheFogsEndIsNotDrawnWhereTheFogMeetsASky) {
  Mesh box = MakeBox();
  Material lit(ShaderKind::LitVertexColor);
  // Fog does not colour an unlit material, so a far unlit box would stay plainly visible and must
  // not be dropped with the lit ones.
  Material unlit = MakeUnlit({1, 0, 0, 1});
  Material sky(ShaderKind::Sky);
  sky.SetColor("_HorizonColor", {0, 0, 1, 1});
  CameraData camera = MakeCamera();
  // The camera is 5 in front of the origin; the fog is complete 10 from it.
  DrawItem items[] = {{&box, &lit},                                // in the clear
                      {&box, &lit, Translation({0, 0, 5.2f})},     // its near face just inside the fog's end
                      {&box, &lit, Translation({0, 0, 20})},       // wholly past it
                      {&box, &unlit, Translation({2, 0, 20})}};    // past it, but the fog leaves it alone
  LightData light;
  light.fogStart = 2.0f;
  light.fogEnd = 10.0f;
  // Without a sky behind, the far box would show as fog against the clear colour.
  const struct {
    bool fog;
    const Material* sky;
    // The second box is at 5.2 with its near face at 4.7, 9.7 from the camera and so inside the
    // fog's end at 10: part of it can still show. The third starts 24.5 away and is the one that
    // goes, and then just when both fog and sky are there.
    int drawn;  // of the four boxes
  } cases[] = {{true, &sky, 3}, {false, &sky, 4}, {true, nullptr, 4}};
  for (const auto& c : cases) {
    light.fog = c.fog;
    camera.sky = c.sky;
    Draw(camera, items, light);
    // The sky is a draw call of its own, so it is added to the boxes expected.
    const int skyCalls = c.sky != nullptr ? 1 : 0;
    EXPECT_EQ(renderer_->stats().drawCalls, c.drawn + skyCalls) << "fog " << c.fog << ", sky " << skyCalls;
    EXPECT_EQ(renderer_->stats().culled, 4 - c.drawn);
  }
}

TEST_F(RenderTest, DynamicMeshShowsItsNewColoursAfterMarkDirty) {
  Mesh quad = MakeQuad({1, 0, 0, 1});
  Material unlit(ShaderKind::UnlitColor);
  DrawItem items[] = {{&quad, &unlit}};
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, kRed, 0));
  quad.colors.assign(4, glm::vec4(0, 1, 0, 1));
  quad.MarkDirty();
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, kGreen, 0));
  // The mesh began as an ordinary one; changing it after it had been drawn is what made it
  // dynamic.
  EXPECT_TRUE(quad.IsDynamic());
  // Rewritten in place once the buffers are dynamic, and made anew when the size changes.
  quad.colors.assign(4, glm::vec4(1, 0, 0, 1));
  quad.MarkDirty();
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, kRed, 0));
  // All four vertex arrays grow together to keep one entry per vertex. No index uses the fifth
  // vertex, so the shape stays the same and just the size of the buffers changes.
  quad.positions.push_back(quad.positions.back());
  quad.normals.push_back(quad.normals.back());
  quad.uvs.push_back(quad.uvs.back());
  quad.colors.assign(5, glm::vec4(0, 1, 0, 1));
  quad.MarkDirty();
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, kGreen, 0));
}

// Squares of side 1 side by side along x, centred on the origin as a row, `count` of them.
Mesh MakeRow(int count) {
  Mesh row;
  row.name = "row";
  for (int i = 0; i < count; ++i) {
    // The row starts half its length left of the origin: two squares begin at -1 and 0, three at
    // -1.5, -0.5 and 0.5.
    const float left = -0.5f * static_cast<float>(count) + static_cast<float>(i);
    const auto first = static_cast<std::uint32_t>(row.positions.size());
    row.positions.insert(row.positions.end(), {{left, -0.5f, 0}, {left, 0.5f, 0}, {left + 1, 0.5f, 0}, {left + 1, -0.5f, 0}});
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) row.indices.push_back(first + corner);
  }
  return row;
}

TEST_F(RenderTest, ARewrittenMeshReusesItsBuffersUntilItOutgrowsThem) {
  Material red = MakeUnlit({1, 0, 0, 1});
  Mesh mesh = MakeRow(2);
  DrawItem items[] = {{&mesh, &red}};
  // From here a row of two ends at x = -1, near pixel 18, so pixel 17 is just off it. A row of
  // three reaches -1.5, near pixel 11, and covers that pixel.
  CameraData camera = MakeCamera(4.0f);
  // One square is about 10 pixels wide at this distance; the row's squares sit left and
  // right of the centre, a third one further left.
  const int left = 27, right = 37, third = 17;
  struct Step {
    const char* name;
    int squares;
    int allocations;  // storage made so far
  };
  // The steps build on each other and the counts add up over the life of one mesh, so their order
  // matters. Going down to one square and back to two must cost nothing, since the buffers keep
  // the room they had; three squares no longer fit and need new storage.
  const Step steps[] = {
      {"first upload", 2, 1},
      {"rewritten, now dynamic", 2, 2},
      {"rewritten in place", 2, 2},
      {"shrunk into the same buffers", 1, 2},
      {"grown back within their room", 2, 2},
      {"grown past their room", 3, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    Mesh fresh = MakeRow(step.squares);
    mesh.positions = fresh.positions;
    mesh.indices = fresh.indices;
    mesh.MarkDirty();
    Image image = Draw(camera, items);
    EXPECT_EQ(mesh.bufferAllocations(), step.allocations);
    if (step.squares == 1) {
      EXPECT_TRUE(PixelNear(image, 32, 32, kRed, 0)) << "the one square left, drawn from the old buffers";
      EXPECT_TRUE(PixelNear(image, 20, 32, 0x000000FF, 0)) << "nothing drawn where the gone square was";
    } else {
      EXPECT_TRUE(PixelNear(image, left, 32, kRed, 0));
      EXPECT_TRUE(PixelNear(image, right, 32, kRed, 0));
    }
    EXPECT_EQ(static_cast<bool>(PixelNear(image, third, 32, kRed, 0)), step.squares == 3) << "the third square, only when there";
    // The count must follow the current indices, not the room in the buffers, or the shrunken row
    // would still draw the old second square.
    EXPECT_EQ(renderer_->stats().triangles, 2 * step.squares);
  }
}

TEST_F(RenderTest, StaticBatchGivesTheSameImageWithFewerDrawCalls) {
  Mesh box = MakeBox();
  Mesh quad = MakeQuad({0.2f, 0.8f, 0.4f, 1});
  Material lit(ShaderKind::LitVertexColor);
  lit.name = "scenery";
  Material flat = MakeUnlit({1, 1, 0, 1});
  std::vector<DrawItem> items;
  for (int i = 0; i < 8; ++i) {
    glm::mat4 model = glm::rotate(Translation({-2.0f + 0.6f * i, (i % 3) * 0.7f - 0.7f, i * 0.3f}),
                                  glm::radians(20.0f * i), glm::vec3(0, 1, 0));
    // The last value differs from box to box. Once the boxes are merged into one draw it can no
    // longer be given per item, so the batch has to carry it for the images to match.
    items.push_back({&box, &lit, model * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f)),
                     {1.0f, 0.5f + 0.05f * i, 1.0f, 1.0f}});
  }
  items.push_back({&quad, &flat, Translation({0, -1.5f, 2})});
  items.push_back({&quad, &flat, Translation({1, 1.5f, 2})});
  Image separate = Draw(MakeCamera(), items);
  EXPECT_EQ(renderer_->stats().drawCalls, 10);

  StaticBatch batch = StaticBatch::Build(items);
  Image batched = Draw(MakeCamera(), batch.items());
  // Ten items use two materials, and one merged mesh per material is enough. The triangles stay
  // the same: 8 boxes of 12 and 2 quads of 2.
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
  EXPECT_EQ(renderer_->stats().triangles, 8 * 12 + 2 * 2);
  // Transforming on the CPU instead of in the shader may move an edge pixel by rounding.
  int differing = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) differing += PixelNear(separate, x, y, PixelAt(batched, x, y)) ? 0 : 1;
  }
  // One pixel in a hundred, 40 of the 4096, may differ by more than PixelNear's default tolerance.
  EXPECT_LE(differing, kSize * kSize / 100);
}

TEST_F(RenderTest, StaticBatchCutIntoCellsStillCullsWhatIsOutOfView) {
  Mesh box = MakeBox();
  Material red = MakeUnlit({1, 0, 0, 1});
  std::vector<DrawItem> items;
  // Two boxes stand in front of the camera at z = -5 and two some 20 behind it. Merged whole,
  // their bounds stretch across the camera and can't be culled; in cells of 10 the two pairs part
  // and the rear one can go.
  for (float z : {1.0f, 2.0f, -25.0f, -26.0f}) items.push_back({&box, &red, Translation({0, 0, z})});
  StaticBatch whole = StaticBatch::Build(items);
  StaticBatch cut = StaticBatch::Build(items, 10.0f);
  ASSERT_EQ(whole.items().size(), 1u);
  ASSERT_EQ(cut.items().size(), 2u);
  Image image = Draw(MakeCamera(), cut.items());
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().culled, 1);
  EXPECT_TRUE(PixelNear(image, 32, 32, kRed, 0));
}

TEST_F(RenderTest, CustomShaderReadsPropertiesByName) {
  // The renderer supplies the position at location 0 and the two u_ matrices, so a custom vertex
  // stage has to use these same names and this location.
  constexpr std::string_view vertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Model;
uniform mat4 u_ViewProjection;
void main() { gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0); }
)";
  constexpr std::string_view fragment = R"(#version 300 es
precision mediump float;
uniform float _Fill;
uniform vec4 _MainColor;
out vec4 fragColor;
void main() { fragColor = vec4(_Fill, _MainColor.g, _MainColor.b, 1.0); }
)";
  std::shared_ptr<const Shader> shader = Shader::Compile("Dissolve", vertex, fragment);
  ASSERT_NE(shader, nullptr);
  Material material(shader);
  material.SetFloat("_Fill", 0.5f);
  // The fragment stage takes red from _Fill, 0.5 or 0x80, and just green and blue from this
  // colour, so both kinds of property must arrive for the pixel to match.
  material.SetColor("_MainColor", {0, 0, 1, 1});
  Mesh quad = MakeQuad();
  DrawItem items[] = {{&quad, &material}};
  EXPECT_TRUE(PixelNear(Draw(MakeCamera(), items), 32, 32, 0x8000FFFF, 1));
}

TEST_F(RenderTest, ShaderErrorsAreLoggedAndGiveNoShader) {
  // Made before the compile, so that it is already listening when the errors are logged.
  LogCapture capture;
  EXPECT_EQ(Shader::Compile("Broken", "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }",
                            "#version 300 es\nthis is not glsl"),
            nullptr);
  // The vertex stage here is valid, so the message must name the shader and the stage that failed.
  EXPECT_TRUE(capture.Contains("Broken"));
  EXPECT_TRUE(capture.Contains("fragment"));
}

TEST_F(RenderTest, ShadersStartedTogetherEachFinishWithTheirOwnResult) {
  LogCapture capture;
  constexpr std::string_view vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }";
  constexpr std::string_view fragment =
      "#version 300 es\nprecision mediump float;\nuniform vec4 _Paint;\nout vec4 c;\nvoid main() { c = _Paint; }";
  // All three are started before any is finished, and they are finished in another order, so a
  // result kept in shared state would end up with the wrong shader.
  PendingShader good = Shader::Start("Good", vertex, fragment);
  PendingShader broken = Shader::Start("BrokenVertex", "#version 300 es\nnot a shader", fragment);
  PendingShader other = Shader::Start("Other", vertex, fragment);
  EXPECT_EQ(Shader::Finish(std::move(broken)), nullptr);
  EXPECT_TRUE(capture.Contains("'BrokenVertex': vertex stage does not compile"));
  const std::unique_ptr<Shader> last = Shader::Finish(std::move(other));
  const std::unique_ptr<Shader> first = Shader::Finish(std::move(good));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_NE(first->program(), last->program());
  // GL gives -1 for a uniform the program does not use, so the fragment stage writes _Paint to its
  // output to keep it active.
  EXPECT_NE(first->Location("_Paint"), -1) << "each reads its own uniforms";
  EXPECT_FALSE(capture.Contains("'Good'"));
}

TEST_F(RenderTest, InconsistentMeshIsReportedAndSkipped) {
  Mesh quad = MakeQuad();
  // The quad has vertices 0 to 3, so 9 is out of range. Three indices are added to keep whole
  // triangles, which leaves the range as the one thing wrong.
  quad.indices.push_back(9);
  quad.indices.push_back(0);
  quad.indices.push_back(1);
  Material red = MakeUnlit({1, 0, 0, 1});
  DrawItem items[] = {{&quad, &red}};
  LogCapture capture;
  Image image = Draw(MakeCamera(), items);
  EXPECT_TRUE(capture.Contains("index"));
  // The first two triangles are still valid, but the mesh is dropped as a whole, so the centre
  // they would cover stays black.
  EXPECT_EQ(renderer_->stats().drawCalls, 0);
  EXPECT_TRUE(PixelNear(image, 32, 32, 0x000000FF, 0));
}

}  // namespace
}  // namespace engine::testing_render
