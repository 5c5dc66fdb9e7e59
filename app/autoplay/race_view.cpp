#include "app/autoplay/race_view.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/physics.h"
#include "game/race/ai_car.h"
#include "game/race/player_controller.h"

namespace autoplay {
namespace {

constexpr float kProbeStep = 0.5f;     // lateral spacing of the road probes, units
constexpr float kProbeReach = 25.0f;   // no road is wider than this either side of the car
constexpr float kProbeHeight = 3.0f;   // rays start this far above the car's carrier
constexpr float kProbeLength = 8.0f;
constexpr int kMissesAtEdge = 2;       // the road is built in pieces; one miss may be a seam
constexpr float kObstacleReach = 25.0f;  // how far around the car obstacles are looked for
constexpr float kGapReach = 3.0f;      // how far across the road, either side, gaps ahead are looked for
constexpr float kGapProbesAhead[] = {2.5f, 3.0f};  // units ahead: about eight frames at racing speed
constexpr float kWallProbeHeight = 0.5f;  // walls are looked for at half their height
// Open edges are looked for this far along the track, in steps: from a car length behind
// (a car just past a gap can still be shoved back into it) to two seconds ahead.
constexpr float kOpenEdgeFrom = -4.0f;
constexpr float kOpenEdgeTo = 44.0f;
constexpr float kOpenEdgeStep = 4.0f;
constexpr float kWallReach = 12.0f;  // the widest road's wall, and no further: not the next bend's

bool RoadAt(const engine::Transform& frame, glm::vec3 local, engine::LayerMask ground) {
  const glm::vec3 above = frame.TransformPoint(local) + frame.up() * kProbeHeight;
  return engine::Physics::Raycast(above, -frame.up(), kProbeLength, ground);
}

// How far from `from` a wall stands in direction `direction`, if one stands within `reach`.
float WallFrom(glm::vec3 from, glm::vec3 direction, float reach = kProbeReach) {
  engine::RaycastInfo hit;
  if (!engine::Physics::Raycast(from, direction, hit, reach, engine::LayerMask::GetMask({"Wall"})))
    return kProbeReach + 1.0f;
  return hit.distance;
}

// The furthest lateral offset from `from` in direction `side` that still has road below,
// and no wall between: the ground goes on beyond the walls, for cars shoved against them.
float EdgeFrom(const engine::Transform& frame, glm::vec3 from, float side, engine::LayerMask ground) {
  const float wall = WallFrom(frame.TransformPoint(from) + frame.up() * kWallProbeHeight, side * frame.right());
  float edge = from.x;
  int misses = 0;
  for (float offset = kProbeStep; offset <= std::min(kProbeReach, wall) && misses < kMissesAtEdge;
       offset += kProbeStep) {
    if (!RoadAt(frame, {from.x + side * offset, from.y, from.z}, ground)) {
      ++misses;
      continue;
    }
    misses = 0;
    edge = from.x + side * offset;
  }
  return edge;
}

bool GroundAt(const engine::PathFrame& frame, float sideways, engine::LayerMask ground) {
  return engine::Physics::Raycast(frame.Offset(sideways, kProbeHeight), -frame.up, kProbeLength, ground);
}

// Along the track from just behind the car to well ahead: each side with no wall, and where
// its ground ends. `flip` turns the path's own sideways into the player carrier's.
void FindOpenEdges(const PathFollower& follower, float flip, RaceView& view, engine::LayerMask ground) {
  const engine::PathComponent* track = follower.trackPath.get();
  if (!track) return;
  const engine::VertexPath& path = track->vertexPath();
  const float along = follower.isReverse ? path.length() - view.distance : view.distance;
  const float forward = follower.isReverse ? -1.0f : 1.0f;
  for (float ahead = kOpenEdgeFrom; ahead <= kOpenEdgeTo; ahead += kOpenEdgeStep) {
    const engine::PathFrame frame = path.GetFrameAtDistance(along + forward * ahead);
    for (const float side : {-1.0f, 1.0f}) {
      if (WallFrom(frame.Offset(0.0f, kWallProbeHeight), side * frame.right, kWallReach) <= kProbeReach) continue;
      float edge = 0.0f;
      while (edge < kProbeReach && GroundAt(frame, side * (edge + kProbeStep), ground)) edge += kProbeStep;
      view.openEdges.push_back({ahead, flip * side * edge});
    }
  }
}

// Breaks in the road the car could reach soon: a player sees a gap before driving into it.
// Probes at two points a little ahead sweep the road as the car moves on, so the driver
// remembers what they found until the car has passed it.
void FindGaps(const engine::Transform& frame, RaceView& view, glm::vec3 carrier, engine::LayerMask ground) {
  // On a grid fixed to the road's centre line, so that a gap is seen at the same offsets
  // from one frame to the next.
  for (float x = std::ceil((view.lateral - kGapReach) / kProbeStep) * kProbeStep; x <= view.lateral + kGapReach;
       x += kProbeStep) {
    if (x < view.roadLeft || x > view.roadRight) continue;
    for (const float ahead : kGapProbesAhead)
      if (!RoadAt(frame, {x, carrier.y, carrier.z + ahead}, ground)) {
        view.gaps.push_back({x, view.distance + ahead});
        break;
      }
  }
}

void FindObstacles(const engine::Transform& frame, RaceView& view) {
  std::vector<engine::Collider*> near;
  engine::Physics::OverlapSphere(frame.position(), kObstacleReach, near, engine::LayerMask::GetMask({"Obstacle"}));
  for (const engine::Collider* collider : near) {
    const glm::vec3 local = frame.InverseTransformPoint(collider->transform().position());
    const auto* box = dynamic_cast<const engine::BoxCollider*>(collider);
    view.obstacles.push_back({local.z, local.x, box ? 0.5f * box->size.x : 0.5f});
  }
}

// The signed distance from `from` to `to` along a closed track of this length, the short way.
float AlongTrack(float from, float to, float lap) {
  const float gap = to - from;
  if (lap <= 0.0f) return gap;
  return gap - lap * std::round(gap / lap);
}

float LapLength(const PathFollower& follower) {
  const engine::PathComponent* path = follower.trackPath.get();
  return path ? path->vertexPath().length() : 0.0f;
}

}  // namespace

std::optional<RaceView> SeeRace(engine::World& world) {
  engine::GameObject* root = world.Find("Game_Part/Player");
  auto* player = root ? root->GetComponent<Korvane::PlayerController>() : nullptr;
  const engine::Transform* carrier = player ? player->horizontalAni.get() : nullptr;
  const engine::Transform* frame = carrier ? carrier->parent() : nullptr;
  const PathFollower* follower = player ? player->pathFollower.get() : nullptr;
  if (!frame || !follower) return std::nullopt;
  RaceView view;
  // Past the finish the car coasts to a stop on its own: nothing left to steer.
  view.racing = player->is_GameStart && !player->is_GameFinish && !player->isPause && !follower->isEnd;
  view.lateral = carrier->localPosition().x;
  view.pixelsPerStep = player->lingMingDuType2;
  const engine::LayerMask ground = engine::LayerMask::GetMask({"Ground"});
  view.roadLeft = EdgeFrom(*frame, carrier->localPosition(), -1.0f, ground);
  view.roadRight = EdgeFrom(*frame, carrier->localPosition(), 1.0f, ground);
  view.distance = follower->distanceTravelled_clone;
  FindGaps(*frame, view, carrier->localPosition(), ground);
  FindObstacles(*frame, view);

  // AI cars and the track measure offsets on the track's own frame; the player's carrier may
  // be turned round on it (a reverse race), which flips the sign.
  const float flip = glm::dot(frame->right(), root->transform().right()) < 0.0f ? -1.0f : 1.0f;
  FindOpenEdges(*follower, flip, view, ground);
  const float lap = LapLength(*follower);
  for (const AICar* car : world.FindObjectsOfType<AICar>()) {
    const PathFollower* theirs = car->pathFollower.get();
    if (!theirs) theirs = car->gameObject()->GetComponent<PathFollower>();
    const engine::Transform* theirCarrier = car->carHorizontal.get();
    if (!theirs || !theirCarrier || !theirCarrier->parent()) continue;
    // A rival's carrier may be turned round on the track as well.
    const float theirFlip = glm::dot(theirCarrier->parent()->right(), car->transform().right()) < 0.0f ? -1.0f : 1.0f;
    view.cars.push_back({AlongTrack(follower->distanceTravelled_clone, theirs->distanceTravelled_clone, lap),
                         flip * theirFlip * theirCarrier->localPosition().x});
  }
  return view;
}

}  // namespace autoplay
