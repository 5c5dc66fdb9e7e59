/*
 * Chooses roadside pieces at random and builds them, and the start arch, out of coloured low-poly
 * parts. DrawScenery or DrawBackdropTree picks kind, scale, yaw and radius; the position is left
 * to the caller and must be set before AddSceneryModel, which seeds its own random numbers from
 * it. The kind functions work in local coordinates with the ground at y = 0 and rely on the
 * transform set there. The table kKinds supplies the weights, sizes and distances for the draws.
 */
#include "scenes/content/scenery_models.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/content/picture.h"

namespace scenes {
namespace {

constexpr engine::Color kTrunk = Rgb(125, 82, 50);
constexpr engine::Color kStone = Rgb(150, 150, 158);
constexpr engine::Color kStackedTyre = Rgb(40, 40, 46);
constexpr engine::Color kPost = Rgb(225, 228, 235);
constexpr engine::Color kWindowGlass = Rgb(90, 150, 210);

// The radius is a circle about the origin, so it holds at whatever yaw the piece gets. The
// grandstand's roof reaches 2.8 in x and 6.3 in z, about 6.9 from the centre, within its 7.0.
struct KindInfo {
  SceneryKind kind;
  int weight;             // how often it is drawn against the others
  float radius;           // ground covered at scale 1
  float smallest, largest;  // scale range
  float farthest;         // furthest extra distance from the road
};

// Weights are relative and need not add up to 100; here they total 94, so a rock has a share of 10
// in 94. The first entry doubles as the fallback in InfoOf and DrawScenery.
constexpr std::array<KindInfo, 8> kKinds = {{
    {SceneryKind::PineTree, 30, 1.7f, 0.8f, 1.35f, 26.0f},
    {SceneryKind::RoundTree, 24, 1.9f, 0.8f, 1.3f, 26.0f},
    {SceneryKind::Rock, 10, 1.8f, 0.6f, 1.4f, 18.0f},
    {SceneryKind::TyreStack, 7, 1.35f, 0.9f, 1.1f, 1.0f},
    {SceneryKind::House, 6, 3.8f, 0.9f, 1.15f, 28.0f},
    {SceneryKind::Flag, 7, 1.7f, 0.9f, 1.2f, 2.0f},
    {SceneryKind::Grandstand, 3, 7.0f, 1.0f, 1.0f, 1.5f},
    {SceneryKind::Billboard, 7, 3.3f, 0.9f, 1.1f, 1.0f},
}};

const KindInfo& InfoOf(SceneryKind kind) {
  for (const KindInfo& info : kKinds) {
    if (info.kind == kind) return info;
  }
  return kKinds[0];
}

// The bright accents of flags, seats and boards, picked by where the piece stands.
engine::Color Accent(int pick) {
  static constexpr std::array<engine::Color, 5> kAccents = {Rgb(240, 60, 70), Rgb(40, 130, 240), Rgb(255, 200, 30),
                                                           Rgb(60, 200, 120), Rgb(250, 120, 40)};
  // The remainder lets callers pass sums such as pick + row: 7 gives the third colour. Picks must
  // not be negative.
  return kAccents[static_cast<std::size_t>(pick) % kAccents.size()];
}

void AddTrunk(MeshBuilder& b, float radius, float height) {
  // Starts below the ground so no tree stands on air where the ground dips.
  b.AddCylinder({0, height * 0.5f - 0.15f, 0}, {0, 1, 0}, radius, height * 0.5f + 0.15f, 6, kTrunk, kTrunk);
}

void PineTree(MeshBuilder& b, engine::Color leaves) {
  AddTrunk(b, 0.25f, 1.3f);
  // The cones overlap in height (1.0 to 3.2, 2.1 to 4.0, 3.1 to 4.7), which hides their bases and
  // the top of the trunk.
  b.AddCone({0, 1.0f, 0}, {0, 1, 0}, 1.6f, 2.2f, 7, Scale(leaves, 0.85f));
  b.AddCone({0, 2.1f, 0}, {0, 1, 0}, 1.25f, 1.9f, 7, leaves);
  b.AddCone({0, 3.1f, 0}, {0, 1, 0}, 0.85f, 1.6f, 7, Scale(leaves, 1.12f));
}

void RoundTree(MeshBuilder& b, engine::Color leaves, ContentRandom& random) {
  const engine::Color bright = Lerp(leaves, Rgb(170, 220, 60), 0.35f);
  AddTrunk(b, 0.28f, 1.7f);
  b.AddRock({0, 2.6f, 0}, {1.7f, 1.4f, 1.7f}, random, bright);
  b.AddRock({0.5f, 3.5f, -0.3f}, {1.0f, 0.9f, 1.0f}, random, Scale(bright, 1.1f));
}

void Rock(MeshBuilder& b, ContentRandom& random) {
  b.AddRock({0, 0.35f, 0}, {1.3f, 0.9f, 1.1f}, random, kStone);
  b.AddRock({0.9f, 0.1f, 0.6f}, {0.6f, 0.45f, 0.5f}, random, Scale(kStone, 0.9f));
}

void TyreStack(MeshBuilder& b, int pick) {
  const std::array<glm::vec2, 3> stacks = {glm::vec2(-0.5f, 0.0f), glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 0.85f)};
  for (std::size_t s = 0; s < stacks.size(); ++s) {
    // The third stack, set behind the gap between the other two, is one tyre lower.
    const int rows = s == 2 ? 2 : 3;
    for (int row = 0; row < rows; ++row) {
      // Adding the stack number shifts the alternation: the top tyre of the first stack has dark
      // caps, those of the other two the accent.
      const engine::Color band = (row + static_cast<int>(s)) % 2 == 0 ? kStackedTyre : Accent(pick);
      b.AddCylinder({stacks[s].x, 0.13f + 0.26f * static_cast<float>(row), stacks[s].y}, {0, 1, 0}, 0.45f, 0.13f, 8,
                    kStackedTyre, band);
    }
  }
}

void House(MeshBuilder& b, int pick) {
  // Walls go by pick modulo 2 and the roof by modulo 3, so the two vary independently and all four
  // pairings occur.
  const engine::Color walls = pick % 2 == 0 ? Rgb(250, 240, 220) : Rgb(240, 215, 180);
  const engine::Color roof = pick % 3 == 0 ? Rgb(70, 110, 200) : Rgb(215, 80, 55);
  b.AddBox({0, 1.2f, 0}, {2.0f, 1.35f, 2.6f}, walls);
  // A pitched roof: a block whose top edge runs along the house, overhanging the walls.
  b.AddBlock({glm::vec3(-2.3f, 2.55f, -2.9f), glm::vec3(2.3f, 2.55f, -2.9f), glm::vec3(2.3f, 2.55f, 2.9f),
              glm::vec3(-2.3f, 2.55f, 2.9f), glm::vec3(0.0f, 4.0f, -2.9f), glm::vec3(0.0f, 4.0f, -2.9f),
              glm::vec3(0.0f, 4.0f, 2.9f), glm::vec3(0.0f, 4.0f, 2.9f)},
             roof);
  // Centred at 2.02 with half thickness 0.04, the door stands 0.06 proud of the wall at 2.0, so
  // the two surfaces do not flicker against each other.
  b.AddBox({2.02f, 0.8f, 0.0f}, {0.04f, 0.8f, 0.45f}, Rgb(130, 80, 50));  // door towards the road
  for (const float z : {-1.6f, 1.6f}) b.AddBox({2.02f, 1.6f, z}, {0.04f, 0.4f, 0.5f}, kWindowGlass);
}

void Flag(MeshBuilder& b, int pick) {
  b.AddCylinder({0, 2.0f, 0}, {0, 1, 0}, 0.07f, 2.1f, 5, kPost, kPost);
  const glm::vec3 top(0, 4.0f, 0), bottom(0, 2.9f, 0), tip(0, 3.45f, 1.6f);
  // The cloth has no thickness, so it is added once for either side with opposite facings; the far
  // side is a little darker.
  b.AddTriangle(top, bottom, tip, {1, 0, 0}, Accent(pick));
  b.AddTriangle(top, bottom, tip, {-1, 0, 0}, Scale(Accent(pick), 0.85f));
}

void Grandstand(MeshBuilder& b, int pick) {
  const float halfLength = 6.0f;
  // Rows of seats stepping up away from the road, each row's front edge in a bright colour.
  for (int row = 0; row < 4; ++row) {
    // Rows are 1.0 deep and 1.0 apart, so they meet without gaps: x runs 1.8, 0.8, -0.2, -1.2
    // while the tops climb 0.5, 1.05, 1.6, 2.15.
    const float x = 1.8f - 1.0f * static_cast<float>(row), height = 0.5f + 0.55f * static_cast<float>(row);
    b.AddBox({x, height * 0.5f - 0.1f, 0}, {0.5f, height * 0.5f + 0.1f, halfLength}, Rgb(200, 204, 214));
    b.AddBox({x + 0.35f, height + 0.12f, 0}, {0.15f, 0.12f, halfLength - 0.2f}, Accent(pick + row));
  }
  b.AddBox({-2.4f, 2.0f, 0}, {0.2f, 2.1f, halfLength}, Rgb(170, 175, 190));  // back wall
  for (const float z : {-halfLength + 0.3f, 0.0f, halfLength - 0.3f}) {
    // The posts end at 4.7, just where the underside of the roof lies.
    b.AddBox({1.9f, 2.3f, z}, {0.1f, 2.4f, 0.1f}, kPost);
  }
  b.AddTaperedBox({-0.2f, 4.85f, 0}, {2.6f, 0.15f, halfLength + 0.3f}, 0.0f, 0.0f, 0.0f, Accent(pick + 2));
}

void Billboard(MeshBuilder& b, int pick) {
  for (const float z : {-2.2f, 2.2f}) b.AddBox({0, 1.5f, z}, {0.12f, 1.6f, 0.12f}, kPost);
  const engine::Color board = Accent(pick);
  b.AddBox({0, 3.2f, 0}, {0.15f, 1.2f, 3.0f}, Rgb(245, 245, 250));
  // The advert: a coloured panel with two white blocks, each a little proud of the last.
  b.AddBox({0.17f, 3.2f, 0}, {0.04f, 1.0f, 2.8f}, board);
  b.AddBox({0.23f, 3.45f, -0.6f}, {0.03f, 0.35f, 1.7f}, engine::Color::white);
  // Two places on in a list of five colours, so this block never matches the panel behind it.
  b.AddBox({0.23f, 2.75f, 1.4f}, {0.03f, 0.3f, 0.9f}, Accent(pick + 2));
}

SceneryPlacement Sized(SceneryKind kind, float scale, ContentRandom& random) {
  SceneryPlacement item;
  item.kind = kind;
  item.scale = scale;
  // Drawn after the scale, which the callers pass in already drawn. Changing the order of draws
  // changes the scenery a given seed produces.
  item.yawDegrees = random.Range(0.0f, 360.0f);
  item.radius = InfoOf(kind).radius * scale;
  return item;
}

}  // namespace

SceneryPlacement DrawScenery(ContentRandom& random) {
  int total = 0;
  for (const KindInfo& info : kKinds) total += info.weight;
  // Walks the weights until the pick falls inside one: 56 less 30 for pines is 26, less 24 for
  // round trees is 2, which is below 10 and so a rock.
  int pick = random.Range(0, total);
  const KindInfo* chosen = &kKinds[0];
  for (const KindInfo& info : kKinds) {
    if (pick < info.weight) {
      chosen = &info;
      break;
    }
    pick -= info.weight;
  }
  return Sized(chosen->kind, random.Range(chosen->smallest, chosen->largest), random);
}

SceneryPlacement DrawBackdropTree(ContentRandom& random) {
  const SceneryKind kind = random.Unit() < 0.6f ? SceneryKind::PineTree : SceneryKind::RoundTree;
  // Ignores the table's scale range to get larger trees; the radius still grows with the scale, so
  // a pine at 2.0 covers 3.4.
  return Sized(kind, random.Range(1.3f, 2.0f), random);
}

float SceneryDistance(SceneryKind kind, ContentRandom& random) {
  return random.Range(0.0f, InfoOf(kind).farthest);
}

// These kinds have their front on local +x: door and windows, the lowest seats, the advert. Their
// drawn yaw is as random as the others', so turning them to the road is up to the caller.
bool FacesRoad(SceneryKind kind) {
  return kind == SceneryKind::House || kind == SceneryKind::Grandstand || kind == SceneryKind::Billboard;
}

void AddSceneryModel(MeshBuilder& builder, const SceneryPlacement& item, const TrackStyle& style) {
  // Seeded by the place, so the same tree always gets the same lumps and shade.
  const auto seed = static_cast<std::uint64_t>(std::abs(item.position.x * 73.0f + item.position.z * 37.0f));
  ContentRandom random(seed);
  // Pick and leaf shade are drawn for all kinds, even those that ignore them, so the lumps that
  // follow start from the same point in the sequence.
  const int pick = random.Range(0, 1000);
  const engine::Color leaves = Scale(style.sceneryLeafColor, random.Range(0.85f, 1.15f));
  builder.SetTransform(Placement(item.position, item.yawDegrees, item.scale));
  switch (item.kind) {
    case SceneryKind::PineTree: PineTree(builder, leaves); break;
    case SceneryKind::RoundTree: RoundTree(builder, leaves, random); break;
    case SceneryKind::Rock: Rock(builder, random); break;
    case SceneryKind::TyreStack: TyreStack(builder, pick); break;
    case SceneryKind::House: House(builder, pick); break;
    case SceneryKind::Flag: Flag(builder, pick); break;
    case SceneryKind::Grandstand: Grandstand(builder, pick); break;
    case SceneryKind::Billboard: Billboard(builder, pick); break;
  }
  // Parts added to the shared builder afterwards, such as the arch, would otherwise land at this
  // piece's place.
  builder.SetTransform(glm::mat4(1.0f));
}

void AddArchPosts(MeshBuilder& builder, float halfSpan) {
  for (const float side : {-1.0f, 1.0f}) {
    // Runs from 0.1 below the ground to 0.1 above the banner's top edge.
    builder.AddBox({side * halfSpan, 0.5f * kArchBannerHigh, 0.0f}, {0.22f, 0.5f * kArchBannerHigh + 0.1f, 0.22f}, kPost);
    builder.AddBox({side * halfSpan, 0.15f, 0.0f}, {0.4f, 0.15f, 0.4f}, Scale(kPost, 0.85f));
  }
}

void AddArchBanner(MeshBuilder& builder, float halfSpan, const TrackStyle& style) {
  const float middle = 0.5f * (kArchBannerLow + kArchBannerHigh), half = 0.5f * (kArchBannerHigh - kArchBannerLow);
  builder.AddBox({0.0f, middle, 0.0f}, {halfSpan, half, 0.12f}, style.wallColor);
  // Blocks of the stripe colour along both faces, like the walls' panels.
  const int blocks = std::max(2, static_cast<int>(halfSpan));
  // Splits the banner into twice as many slots as blocks and fills every second one. With halfSpan
  // 6 there are 6 blocks and slots 1.0 wide, so the centres run from -4.5 to 5.5.
  const float size = 2.0f * halfSpan / static_cast<float>(2 * blocks);
  for (int i = 0; i < blocks; ++i) {
    const float x = -halfSpan + size * (2.0f * static_cast<float>(i) + 1.5f);
    // At half depth 0.14 against the banner's 0.12, one box shows on both faces.
    builder.AddBox({x, middle, 0.0f}, {0.45f * size, 0.6f * half, 0.14f}, style.wallStripeColor);
  }
}

}  // namespace scenes
