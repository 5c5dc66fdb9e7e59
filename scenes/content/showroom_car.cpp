// The showroom's car. Sections, in order: the shell's size and the heights along it; the
// cross-sections, wheel wells, panels and pillars; collecting triangles into named pieces;
// the shell's halves; wheels; lamps, grille and mirrors; the interior; the underside and the
// arch liners; building the pieces, their materials and the car's objects.
#include "scenes/content/showroom_car.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/showroom_paint.h"

namespace scenes {
namespace {

// The shell: a cross-section swept from the tail (z -kHalfLength) to the nose.
constexpr float kHalfLength = kShowroomCarLength * 0.5f;
constexpr float kHalfWidth = kShowroomCarWidth * 0.5f;
constexpr float kSill = 0.30f;          // the flat floor's height
constexpr float kSillRound = 0.10f;     // the radius where floor meets side
constexpr int kStations = 96;           // cross-sections along the car
constexpr float kWheelRadius = kShowroomWheelRadius;
constexpr float kWheelX = 0.80f;        // wheel centres across
constexpr float kAxleFront = kShowroomAxleFront;
constexpr float kAxleRear = kShowroomAxleRear;
constexpr float kArchRadius = 0.44f;
constexpr float kWellInner = 0.50f;     // inside this the floor is not cut by the wheel wells

// Along the car: where the panels meet.
constexpr float kWindscreenBase = 0.86f;
constexpr float kRoofFront = 0.02f;
constexpr float kRoofBack = -0.86f;
constexpr float kRearWindowBase = -1.74f;
constexpr float kFrontDoorLine = 0.74f;
constexpr float kRearDoorLine = -0.96f;
constexpr float kBumperFront = 1.98f;
constexpr float kBumperRear = -2.02f;

// Heights at stations from the tail to the nose, joined by a smooth curve.
struct Key {
  float z, y;
};
constexpr std::array<Key, 9> kTopLine = {{{-2.25f, 0.84f}, {-2.12f, 0.95f}, {-1.74f, 0.98f}, {-0.86f, 1.31f},
                                          {-0.3f, 1.36f}, {0.02f, 1.32f}, {0.86f, 0.87f}, {1.95f, 0.77f},
                                          {2.25f, 0.62f}}};
constexpr std::array<Key, 6> kBeltLine = {
    {{-2.25f, 0.78f}, {-2.0f, 0.87f}, {-1.0f, 0.86f}, {0.8f, 0.80f}, {1.9f, 0.74f}, {2.25f, 0.60f}}};

template <size_t N>
float Curve(const std::array<Key, N>& keys, float z) {
  if (z <= keys.front().z) return keys.front().y;
  if (z >= keys.back().z) return keys.back().y;
  size_t i = 0;
  while (keys[i + 1].z < z) ++i;
  // Catmull-Rom through the keys, with the end keys repeated.
  const float y0 = keys[i == 0 ? 0 : i - 1].y, y1 = keys[i].y, y2 = keys[i + 1].y;
  const float y3 = keys[std::min(i + 2, N - 1)].y;
  const float t = (z - keys[i].z) / (keys[i + 1].z - keys[i].z);
  return 0.5f * (2 * y1 + (-y0 + y2) * t + (2 * y0 - 5 * y1 + 4 * y2 - y3) * t * t + (-y0 + 3 * y1 - 3 * y2 + y3) * t * t * t);
}

float Top(float z) { return Curve(kTopLine, z); }
float Belt(float z) { return Curve(kBeltLine, z); }

// Rounded in plan: full width along the middle, closing to a point at each end.
float HalfWidthAt(float z) {
  const float power = z > 0 ? 4.0f : 5.0f;  // a rounder nose than tail
  const float share = std::min(std::abs(z) / kHalfLength, 1.0f);
  return kHalfWidth * std::pow(1.0f - std::pow(share, power), 1.0f / power);
}

// How far the cabin rises over the body at z: 0 over the bonnet and boot, 1 in the cabin.
float CabinShare(float z) {
  const float front = std::clamp((kWindscreenBase + 0.1f - z) / 0.5f, 0.0f, 1.0f);
  const float back = std::clamp((z - (kRearWindowBase - 0.35f)) / 0.5f, 0.0f, 1.0f);
  return std::min(front, back);
}

// The segments of the right half of a cross-section, from the floor's centre up and round
// to the top's centre, and how many points each adds.
enum Segment { kFloor, kLowerRound, kSide, kShoulder, kUpper, kTop, kSegmentCount };
constexpr std::array<int, kSegmentCount> kSegmentPoints = {6, 3, 7, 2, 7, 8};

struct SectionPoint {
  glm::vec2 xy;
  Segment segment;
};

std::vector<SectionPoint> Section(float z) {
  const float width = HalfWidthAt(z);
  const float belt = Belt(z), top = std::max(Top(z), belt + 0.02f);
  const float cabin = CabinShare(z);
  std::vector<SectionPoint> points;
  auto add = [&](glm::vec2 p, Segment s) { points.push_back({p, s}); };
  const float round = std::min(kSillRound, width * 0.5f);
  for (int k = 0; k < kSegmentPoints[kFloor]; ++k)
    add({(width - round) * static_cast<float>(k) / kSegmentPoints[kFloor], kSill}, kFloor);
  for (int k = 0; k < kSegmentPoints[kLowerRound]; ++k) {
    const float a = -glm::half_pi<float>() + glm::half_pi<float>() * static_cast<float>(k) / kSegmentPoints[kLowerRound];
    add({width - round + round * std::cos(a), kSill + round + round * std::sin(a)}, kLowerRound);
  }
  // The side bulges a little at wheel height and leans in towards the belt.
  const float sideBottom = kSill + round, sideTop = belt - 0.05f;
  for (int k = 0; k < kSegmentPoints[kSide]; ++k) {
    const float t = static_cast<float>(k) / kSegmentPoints[kSide];
    const float y = sideBottom + (sideTop - sideBottom) * t;
    add({width * (1.0f - 0.03f * t * t), y}, kSide);
  }
  const glm::vec2 shoulderFrom{width * 0.97f, sideTop};
  const glm::vec2 shoulderTo{width * 0.94f, belt};
  for (int k = 0; k < kSegmentPoints[kShoulder]; ++k) {
    const float a = glm::half_pi<float>() * static_cast<float>(k) / kSegmentPoints[kShoulder];
    add({shoulderTo.x + (shoulderFrom.x - shoulderTo.x) * std::cos(a), shoulderFrom.y + (shoulderTo.y - shoulderFrom.y) * std::sin(a)},
        kShoulder);
  }
  // Up the glass to the roof's edge in the cabin; over the bonnet a gentle crown.
  const float edgeX = width * (0.60f + 0.14f * cabin);
  const float edgeY = top - (0.02f + 0.09f * cabin);
  for (int k = 0; k < kSegmentPoints[kUpper]; ++k) {
    const float t = static_cast<float>(k) / kSegmentPoints[kUpper];
    const float bow = (0.05f - 0.035f * cabin) * std::sin(glm::pi<float>() * t) * width;
    add({shoulderTo.x + (edgeX - shoulderTo.x) * t + bow * 0.3f, belt + (edgeY - belt) * std::pow(t, 0.9f) + bow}, kUpper);
  }
  for (int k = 0; k <= kSegmentPoints[kTop]; ++k) {
    const float a = glm::half_pi<float>() * static_cast<float>(k) / kSegmentPoints[kTop];
    add({edgeX * std::cos(a), edgeY + (top - edgeY) * std::sin(a)}, kTop);
  }
  return points;
}

// The wheel wells: floor and side under an arch are lifted onto the arch, which both cuts
// the arch in the side and roofs the well over the tyre.
glm::vec3 CutWheelWell(glm::vec3 p, Segment segment) {
  if (segment > kSide || (segment == kFloor && p.x < kWellInner)) return p;
  for (float axle : {kAxleFront, kAxleRear}) {
    const float along = p.z - axle;
    if (std::abs(along) >= kArchRadius) continue;
    const float archY = kWheelRadius + std::sqrt(kArchRadius * kArchRadius - along * along);
    p.y = std::max(p.y, archY);
  }
  return p;
}

// Which panel a quad of the shell belongs to, by where it is.
std::string PanelName(float z, Segment segment, bool left) {
  const char* side = left ? "L" : "R";
  if (segment == kFloor) return "Underside";
  if (segment <= kShoulder) {
    if (z > kBumperFront) return "BodyBumperFront";
    if (z < kBumperRear) return "BodyBumperRear";
    if (z > kFrontDoorLine) return std::string("BodyWingF") + side;
    if (z > kRearDoorLine) return std::string("BodyDoor") + side;
    return std::string("BodyWingR") + side;
  }
  if (z > kWindscreenBase) return "BodyBonnet";
  if (z < kRearWindowBase) return "BodyBoot";
  if (segment == kTop) return z > kRoofFront || z < kRoofBack ? "Glass" : "BodyRoof";
  return "Glass";
}

// The pillars round the side windows, painted as the roof is.
bool IsPillar(float z, int upperIndex) {
  const bool nearRoof = upperIndex >= kSegmentPoints[kUpper] - 2;
  if (z > kRoofFront) return nearRoof || z > kWindscreenBase - 0.12f;  // the windscreen's frame
  if (z < kRoofBack) return nearRoof || z < kRearWindowBase + 0.45f;   // the sail panel behind the glass
  return nearRoof || (z > -0.40f && z < -0.30f);                       // the pillar between the windows
}

// Collects triangles into named pieces, each with its own vertices.
class PieceSet {
 public:
  void AddTriangle(const std::string& name, ShowroomFinish finish, const std::array<glm::vec3, 3>& p,
                   const std::array<glm::vec3, 3>& n, engine::Color colour) {
    Entry& entry = Find(name, finish);
    for (int k = 0; k < 3; ++k) {
      entry.mesh->indices.push_back(static_cast<uint32_t>(entry.mesh->positions.size()));
      entry.mesh->positions.push_back(p[k]);
      entry.mesh->normals.push_back(n[k]);
      entry.mesh->colors.push_back(colour.ToVector4());
    }
  }
  // A piece built whole elsewhere, added as it is.
  void AddMesh(const std::string& name, ShowroomFinish finish, engine::Mesh mesh) {
    Entry& entry = Find(name, finish);
    const auto base = static_cast<uint32_t>(entry.mesh->positions.size());
    for (size_t k = 0; k < mesh.positions.size(); ++k) {
      entry.mesh->positions.push_back(mesh.positions[k]);
      entry.mesh->normals.push_back(k < mesh.normals.size() ? mesh.normals[k] : glm::vec3(0, 1, 0));
      entry.mesh->colors.push_back(k < mesh.colors.size() ? mesh.colors[k] : glm::vec4(1));
    }
    for (uint32_t index : mesh.indices) entry.mesh->indices.push_back(base + index);
  }
  // Every piece, moved so that its object sits at its mesh's centre.
  std::vector<ShowroomCarPiece> Finish() {
    std::vector<ShowroomCarPiece> pieces;
    for (Entry& entry : entries_) {
      entry.mesh->name = entry.name;
      entry.mesh->RecalculateBounds();
      const glm::vec3 centre = entry.mesh->bounds().Center();
      for (glm::vec3& p : entry.mesh->positions) p -= centre;
      entry.mesh->MarkDirty();
      pieces.push_back({entry.name, entry.finish, centre, entry.mesh});
    }
    return pieces;
  }

 private:
  struct Entry {
    std::string name;
    ShowroomFinish finish;
    std::shared_ptr<engine::Mesh> mesh;
  };
  Entry& Find(const std::string& name, ShowroomFinish finish) {
    for (Entry& entry : entries_)
      if (entry.name == name) return entry;
    entries_.push_back({name, finish, std::make_shared<engine::Mesh>()});
    return entries_.back();
  }
  std::vector<Entry> entries_;
};

ShowroomFinish FinishOf(const std::string& name) {
  if (name == "Glass") return ShowroomFinish::Glass;
  if (name == "Underside") return ShowroomFinish::Underside;
  return ShowroomFinish::Paint;
}

// One half of the shell as a grid with smooth normals, cut into its panels.
void AddShellHalf(PieceSet& pieces, bool left) {
  std::vector<std::vector<SectionPoint>> sections;
  std::vector<float> stations;
  for (int i = 0; i <= kStations; ++i) {
    // Stations crowd towards the ends, where the shell turns fastest.
    const float u = static_cast<float>(i) / kStations * 2.0f - 1.0f;
    const float z = kHalfLength * std::sin(u * glm::half_pi<float>());
    stations.push_back(z);
    sections.push_back(Section(z));
  }
  const size_t across = sections[0].size();
  const float mirror = left ? -1.0f : 1.0f;
  auto at = [&](size_t i, size_t j) {
    const SectionPoint& s = sections[i][j];
    return CutWheelWell({s.xy.x * mirror, s.xy.y, stations[i]}, s.segment);
  };
  // Normals from the grid's neighbours, so that panels meet without a crease.
  std::vector<glm::vec3> normals((kStations + 1) * across);
  for (size_t i = 0; i <= kStations; ++i)
    for (size_t j = 0; j < across; ++j) {
      const glm::vec3 alongZ = at(std::min<size_t>(i + 1, kStations), j) - at(i == 0 ? 0 : i - 1, j);
      const glm::vec3 round = at(i, std::min(j + 1, across - 1)) - at(i, j == 0 ? 0 : j - 1);
      glm::vec3 n = glm::cross(round, alongZ) * mirror;
      const float length = glm::length(n);
      normals[i * across + j] = length > 1e-8f ? n / length : glm::vec3(mirror, 0, 0);
    }
  // At the nose and tail the sections shrink to a line; there the surface faces along z.
  for (size_t j = 0; j < across; ++j) {
    normals[j] = glm::normalize(glm::vec3(0, normals[across + j].y * 0.3f, -1));
    normals[kStations * across + j] = glm::normalize(glm::vec3(0, normals[(kStations - 1) * across + j].y * 0.3f, 1));
  }
  int upperIndex = 0;
  for (size_t j = 0; j + 1 < across; ++j) {
    const Segment segment = sections[kStations / 2][j].segment;
    upperIndex = segment == kUpper ? upperIndex + 1 : 0;
    for (size_t i = 0; i < kStations; ++i) {
      const float z = 0.5f * (stations[i] + stations[i + 1]);
      std::string name = PanelName(z, segment, left);
      if (name == "Glass" && segment == kUpper && IsPillar(z, upperIndex)) name = "BodyRoof";
      const std::array<glm::vec3, 4> p = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
      const std::array<glm::vec3, 4> n = {normals[i * across + j], normals[(i + 1) * across + j],
                                          normals[(i + 1) * across + j + 1], normals[i * across + j + 1]};
      const engine::Color colour = name == "Underside" ? engine::Color{0.08f, 0.08f, 0.09f, 1}
                                   : name == "Glass"   ? engine::Color{0.05f, 0.08f, 0.12f, 0.62f}
                                                       : engine::Color::white;
      // Wound so that the outside is the front on both halves.
      if (left) {
        pieces.AddTriangle(name, FinishOf(name), {p[0], p[1], p[2]}, {n[0], n[1], n[2]}, colour);
        pieces.AddTriangle(name, FinishOf(name), {p[0], p[2], p[3]}, {n[0], n[2], n[3]}, colour);
      } else {
        pieces.AddTriangle(name, FinishOf(name), {p[0], p[2], p[1]}, {n[0], n[2], n[1]}, colour);
        pieces.AddTriangle(name, FinishOf(name), {p[0], p[3], p[2]}, {n[0], n[3], n[2]}, colour);
      }
    }
  }
}

// A solid of revolution about the x axis: `profile` holds (radius, x) pairs in order; the
// surface is smooth round the axis and creased where the profile turns sharply.
engine::Mesh Revolve(const std::vector<glm::vec2>& profile, int segments, engine::Color colour, glm::vec3 centre,
                     float side) {
  engine::Mesh mesh;
  for (int s = 0; s <= segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(a), sn = std::sin(a);
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
      // Each profile segment gets vertices of its own, so rims and treads keep their edges.
      const glm::vec2 from = profile[k], to = profile[k + 1];
      const glm::vec2 along = to - from;
      const glm::vec2 out = glm::normalize(glm::vec2(along.y, -along.x)) * side;  // (radial, x)
      for (const glm::vec2& q : {from, to}) {
        mesh.positions.push_back(centre + glm::vec3(q.y * side, q.x * c, q.x * sn));
        mesh.normals.push_back(glm::normalize(glm::vec3(out.y * side, out.x * c, out.x * sn)));
        mesh.colors.push_back(colour.ToVector4());
      }
    }
  }
  const auto ring = static_cast<uint32_t>((profile.size() - 1) * 2);
  for (int s = 0; s < segments; ++s)
    for (uint32_t k = 0; k + 1 < ring; k += 2) {
      const uint32_t a = static_cast<uint32_t>(s) * ring + k, b = a + 1, c = a + ring, d = c + 1;
      if (side > 0) {
        mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
      } else {
        mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
      }
    }
  return mesh;
}

void Append(engine::Mesh& into, const engine::Mesh& more) {
  const auto base = static_cast<uint32_t>(into.positions.size());
  into.positions.insert(into.positions.end(), more.positions.begin(), more.positions.end());
  into.normals.insert(into.normals.end(), more.normals.begin(), more.normals.end());
  into.colors.insert(into.colors.end(), more.colors.begin(), more.colors.end());
  for (uint32_t index : more.indices) into.indices.push_back(base + index);
}

// A wheel centred on its object: tyre, rim with five spokes, and the brake disc behind.
void AddWheel(PieceSet& pieces, const char* name, glm::vec3 centre) {
  const float side = centre.x > 0 ? 1.0f : -1.0f;  // the outer face looks this way along x
  const float r = kWheelRadius;
  const engine::Color rubber{0.05f, 0.05f, 0.055f, 1}, wall{0.09f, 0.09f, 0.1f, 1};
  const engine::Color silver{0.78f, 0.8f, 0.84f, 1}, dark{0.22f, 0.23f, 0.25f, 1};
  engine::Mesh tyre = Revolve({{0.23f, -0.12f}, {r - 0.04f, -0.13f}, {r - 0.005f, -0.11f}, {r, -0.06f}, {r, 0.06f},
                               {r - 0.005f, 0.11f}, {r - 0.04f, 0.13f}, {0.23f, 0.12f}},
                              40, rubber, {}, side);
  for (size_t k = 0; k < tyre.colors.size(); ++k)
    if (std::abs(tyre.positions[k].x) > 0.1f) tyre.colors[k] = wall.ToVector4();
  pieces.AddMesh(name, ShowroomFinish::Tyre, std::move(tyre));
  // The rim: a dished face, its lip, and the barrel inside the tyre.
  engine::Mesh rim = Revolve({{0.04f, 0.095f}, {0.07f, 0.1f}, {0.19f, 0.085f}, {0.23f, 0.105f}, {0.235f, 0.09f},
                              {0.23f, -0.1f}},
                             32, silver, {}, side);
  MeshBuilder spokes("Spokes");
  for (int k = 0; k < 5; ++k) {
    const float a = glm::two_pi<float>() * static_cast<float>(k) / 5.0f;
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), a, glm::vec3(1, 0, 0));
    spokes.SetTransform(glm::translate(glm::mat4(1.0f), glm::vec3(0.092f * side, 0, 0)) * turn);
    spokes.AddTaperedBox({0, 0.13f, 0}, {0.012f, 0.075f, 0.028f}, 0.0f, 0.008f, 0.008f, silver);
  }
  spokes.SetTransform(glm::mat4(1.0f));
  spokes.AddCylinder({0.1f * side, 0, 0}, {1, 0, 0}, 0.05f, 0.012f, 12, dark, silver);
  Append(rim, spokes.Build());
  MeshBuilder disc("BrakeDisc");
  disc.AddCylinder({-0.02f * side, 0, 0}, {1, 0, 0}, 0.17f, 0.012f, 24, dark, dark);
  disc.AddBox({0.0f, 0.12f, 0.1f}, {0.03f, 0.05f, 0.04f}, {0.75f, 0.1f, 0.08f, 1});  // calliper
  Append(rim, disc.Build());
  pieces.AddMesh(name, ShowroomFinish::Tyre, std::move(rim));
}

// The front of the shell at height y and across x: where a lamp sits on it.
float NoseZ(float x, float towards) {
  float z = 0.0f;
  for (int k = 0; k < 400; ++k) {
    const float next = towards * kHalfLength * static_cast<float>(k) / 400.0f;
    if (HalfWidthAt(next) * 0.97f < x) break;
    z = next;
  }
  return z;
}

// A smooth, flattened lamp lens of `radii`, sunk into the shell where it is placed.
engine::Mesh Lens(glm::vec3 centre, glm::vec3 radii, engine::Color colour, int rings = 8, int segments = 16) {
  engine::Mesh mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const float v = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float u = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 unit{std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u)};
      mesh.positions.push_back(centre + unit * radii);
      mesh.normals.push_back(glm::normalize(unit / radii));
      mesh.colors.push_back(colour.ToVector4());
    }
  }
  const auto row = static_cast<uint32_t>(segments + 1);
  for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring)
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
      const uint32_t a = ring * row + s, b = a + 1, c = a + row, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    }
  return mesh;
}

void AddLamps(PieceSet& pieces) {
  const engine::Color head{1.0f, 0.97f, 0.9f, 1}, tail{0.9f, 0.06f, 0.05f, 1};
  for (float side : {-1.0f, 1.0f}) {
    const char* suffix = side < 0 ? "L" : "R";
    const float headX = 0.66f;
    pieces.AddMesh(std::string("LampFront") + suffix, ShowroomFinish::HeadLamp,
                   Lens({headX * side, 0.64f, NoseZ(headX, 1) - 0.06f}, {0.2f, 0.055f, 0.11f}, head));
    const float tailX = 0.62f;
    pieces.AddMesh(std::string("LampRear") + suffix, ShowroomFinish::TailLamp,
                   Lens({tailX * side, 0.80f, NoseZ(tailX, -1) + 0.07f}, {0.26f, 0.045f, 0.06f}, tail));
  }
}

void AddGrilleAndMirrors(PieceSet& pieces) {
  MeshBuilder grille("Grille");
  const float z = NoseZ(0.4f, 1);
  grille.AddTaperedBox({0, 0.47f, z - 0.1f}, {0.34f, 0.08f, 0.1f}, 0.03f, 0.02f, 0.0f, {0.06f, 0.06f, 0.07f, 1});
  for (int k = -3; k <= 3; ++k)
    grille.AddBox({0.09f * static_cast<float>(k), 0.47f, z - 0.005f}, {0.008f, 0.07f, 0.01f}, {0.6f, 0.62f, 0.66f, 1});
  pieces.AddMesh("Grille", ShowroomFinish::Metal, grille.Build());
  for (float side : {-1.0f, 1.0f}) {
    MeshBuilder mirror("Mirror");
    mirror.AddTaperedBox({side * 1.0f, 0.93f, 0.66f}, {0.075f, 0.045f, 0.035f}, 0.01f, 0.015f, 0.0f, engine::Color::white);
    mirror.AddBox({side * 0.93f, 0.9f, 0.66f}, {0.03f, 0.015f, 0.02f}, engine::Color::white);
    engine::Mesh mesh = mirror.Build();
    pieces.AddMesh(side < 0 ? "BodyMirrorL" : "BodyMirrorR", ShowroomFinish::Paint, std::move(mesh));
  }
}

void AddInterior(PieceSet& pieces) {
  const engine::Color leather{0.16f, 0.13f, 0.12f, 1}, trim{0.1f, 0.1f, 0.11f, 1}, stitch{0.55f, 0.3f, 0.12f, 1};
  MeshBuilder cabin("Interior");
  for (float side : {-1.0f, 1.0f}) {
    const float x = 0.38f * side;
    cabin.AddBox({x, 0.48f, -0.55f}, {0.22f, 0.08f, 0.26f}, leather);                          // cushion
    cabin.AddTaperedBox({x, 0.84f, -0.82f}, {0.21f, 0.3f, 0.07f}, 0.04f, 0.0f, 0.02f, leather);  // back
    cabin.AddBox({x, 1.18f, -0.84f}, {0.11f, 0.06f, 0.05f}, leather);                         // head rest
    cabin.AddBox({x, 0.57f, -0.55f}, {0.2f, 0.005f, 0.2f}, stitch);
  }
  cabin.AddTaperedBox({0, 0.8f, 0.42f}, {0.86f, 0.1f, 0.22f}, 0.02f, 0.12f, 0.0f, trim);  // dashboard
  cabin.AddBox({0, 0.5f, -0.05f}, {0.1f, 0.12f, 0.45f}, trim);                            // console
  cabin.AddBox({0, 0.38f, -0.4f}, {0.85f, 0.04f, 1.0f}, trim);                            // floor
  engine::Mesh mesh = cabin.Build();
  // The steering wheel, turned to face the driver's seat (the left one).
  engine::Mesh wheel = Revolve({{0.15f, -0.02f}, {0.17f, -0.02f}, {0.17f, 0.02f}, {0.15f, 0.02f}, {0.15f, -0.02f}}, 24,
                               trim, {}, 1.0f);
  const glm::mat4 place = glm::translate(glm::mat4(1.0f), glm::vec3(-0.38f, 0.86f, 0.2f)) *
                          glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(0, 1, 0)) *
                          glm::rotate(glm::mat4(1.0f), -0.35f, glm::vec3(0, 0, 1));
  for (glm::vec3& p : wheel.positions) p = glm::vec3(place * glm::vec4(p, 1));
  for (glm::vec3& n : wheel.normals) n = glm::normalize(glm::mat3(place) * n);
  Append(mesh, wheel);
  pieces.AddMesh("Interior", ShowroomFinish::Interior, std::move(mesh));
}

// The dark lining of a wheel well, so that the arch is not a window into the body.
engine::Mesh ArchLiner(float axle, float side) {
  engine::Mesh mesh;
  constexpr int kSteps = 24;
  const float radius = kArchRadius - 0.01f;
  const float lowest = std::asin((kSill - kWheelRadius) / radius);  // where the arch meets the sill
  const engine::Color lining{0.04f, 0.04f, 0.045f, 1};
  for (int k = 0; k <= kSteps; ++k) {
    const float a = lowest + (glm::pi<float>() - 2 * lowest) * static_cast<float>(k) / kSteps;
    const glm::vec2 zy{std::cos(a) * radius, std::sin(a) * radius};
    // The outer edge stays inside the shell, which narrows towards the nose and the tail.
    const float outer = std::min(kHalfWidth, HalfWidthAt(axle + zy.x)) - 0.03f;
    for (float x : {kWellInner, outer}) {
      mesh.positions.push_back({x * side, kWheelRadius + zy.y, axle + zy.x});
      mesh.normals.push_back(-glm::normalize(glm::vec3(0, zy.y, zy.x)));
      mesh.colors.push_back(lining.ToVector4());
    }
  }
  for (uint32_t k = 0; k < kSteps; ++k) {
    const uint32_t a = 2 * k, b = a + 1, c = a + 2, d = a + 3;
    if (side > 0) {
      mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    } else {
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
  return mesh;
}

void AddUndersideDetails(PieceSet& pieces) {
  for (float axle : {kAxleFront, kAxleRear})
    for (float side : {-1.0f, 1.0f}) pieces.AddMesh("Underside", ShowroomFinish::Underside, ArchLiner(axle, side));
  MeshBuilder under("Exhaust");
  for (float side : {-0.42f, 0.42f})
    under.AddCylinder({side, 0.3f, -2.14f}, {0, 0, 1}, 0.05f, 0.1f, 14, {0.55f, 0.56f, 0.6f, 1}, {0.02f, 0.02f, 0.02f, 1});
  pieces.AddMesh("Underside", ShowroomFinish::Underside, under.Build());
}

}  // namespace

std::vector<ShowroomCarPiece> BuildShowroomCar() {
  PieceSet pieces;
  AddShellHalf(pieces, false);
  AddShellHalf(pieces, true);
  AddGrilleAndMirrors(pieces);
  AddLamps(pieces);
  AddInterior(pieces);
  AddUndersideDetails(pieces);
  const std::array<std::pair<const char*, glm::vec3>, 4> wheels = {{{"WheelFL", {-kWheelX, kWheelRadius, kAxleFront}},
                                                                    {"WheelFR", {kWheelX, kWheelRadius, kAxleFront}},
                                                                    {"WheelRL", {-kWheelX, kWheelRadius, kAxleRear}},
                                                                    {"WheelRR", {kWheelX, kWheelRadius, kAxleRear}}}};
  std::vector<ShowroomCarPiece> all = pieces.Finish();
  for (const auto& [name, centre] : wheels) {
    PieceSet wheel;
    AddWheel(wheel, name, centre);
    for (ShowroomCarPiece& piece : wheel.Finish()) {
      piece.position += centre;
      all.push_back(std::move(piece));
    }
  }
  // Body panels first, in the order they were cut.
  std::stable_partition(all.begin(), all.end(), [](const ShowroomCarPiece& p) { return p.finish == ShowroomFinish::Paint; });
  return all;
}

ShowroomCarLook ShowroomCarMaterials(engine::Color paint) {
  ShowroomCarLook look;
  look.paint = ShowroomPaintMaterial(paint);
  look.glass = std::make_shared<engine::Material>();
  look.glass->name = "ShowroomGlass";
  look.glass->queue = engine::RenderQueue::Transparent;
  look.plain = std::make_shared<engine::Material>();
  look.plain->name = "ShowroomTrim";
  look.lamps = std::make_shared<engine::Material>(engine::ShaderKind::UnlitColor);
  look.lamps->name = "ShowroomLamps";
  return look;
}

engine::GameObject* AddShowroomCar(engine::Transform* parent, const ShowroomCarLook& look) {
  engine::GameObject* car = engine::GameObject::Create("ShowroomCar", parent);
  for (const ShowroomCarPiece& piece : BuildShowroomCar()) {
    engine::GameObject* object = engine::GameObject::Create(piece.name, &car->transform());
    object->transform().SetLocalPosition(piece.position);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = piece.mesh;
    switch (piece.finish) {
      case ShowroomFinish::Paint: renderer->material = look.paint; break;
      case ShowroomFinish::Glass: renderer->material = look.glass; break;
      case ShowroomFinish::HeadLamp:
      case ShowroomFinish::TailLamp: renderer->material = look.lamps; break;
      default: renderer->material = look.plain; break;
    }
  }
  return car;
}

}  // namespace scenes
