// Overlap bookkeeping. Candidate pairs (fat boxes overlapping, rules allowing a report)
// live from update to update; the tree is searched only for colliders whose fat box
// changed, and the exact test runs only for pairs with a member that moved. So the cost
// follows what moved, not the size of the scene.
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {
namespace {

template <class Pair>
bool PairLess(const Pair& first, const Pair& second) {
  if (first.a != second.a) return first.a < second.a;
  return first.b < second.b;
}

}  // namespace

void PhysicsWorld::UpdateOverlaps() {
  events_.clear();
  if (recheckAll_) {
    for (std::uint32_t index = 0; index < colliders_.size(); ++index) {
      if (colliders_[index].alive) MarkChanged(index);
    }
    recheckAll_ = false;
  }
  // A scene that has just loaded was inserted piece by piece; sorting it once pays back on every query.
  if (tree_.InsertedSinceRebuild() > 64 && tree_.InsertedSinceRebuild() * 2 > tree_.ProxyCount()) tree_.Rebuild();
  FindNewCandidates();
  MergeCandidates();
  std::size_t kept = 0;
  for (CandidatePair& pair : candidates_) {
    if (UpdateCandidate(pair)) candidates_[kept++] = pair;
  }
  candidates_.resize(kept);
  for (std::uint32_t index : dirty_) {
    colliders_[index].dirty = false;
    colliders_[index].requery = false;
  }
  dirty_.clear();
}

// A pair of two re-searched colliders is found from its lower index only.
void PhysicsWorld::FindNewCandidates() {
  found_.clear();
  for (std::uint32_t index : dirty_) {
    const ColliderRecord& mover = colliders_[index];
    if (!mover.alive || !mover.requery || mover.proxy < 0) continue;
    tree_.Query(tree_.FatBounds(mover.proxy), [&](std::uint32_t other) {
      const ColliderRecord& partner = colliders_[other];
      if (other == index || (partner.requery && other < index)) return true;
      const PairKind kind = Classify(mover, partner);
      if (kind == PairKind::None) return true;
      const std::uint32_t low = std::min(index, other);
      const std::uint32_t high = std::max(index, other);
      found_.push_back(CandidatePair{IdOf(low), IdOf(high), colliders_[low].userData, colliders_[high].userData,
                                     kind, false});
      return true;
    });
  }
  std::sort(found_.begin(), found_.end(), PairLess<CandidatePair>);
}

// Sorted union of the standing candidates and the new ones; a pair already standing keeps its state.
void PhysicsWorld::MergeCandidates() {
  if (found_.empty()) return;
  merged_.clear();
  std::size_t standing = 0;
  std::size_t fresh = 0;
  while (standing < candidates_.size() || fresh < found_.size()) {
    if (fresh == found_.size() || (standing < candidates_.size() && PairLess(candidates_[standing], found_[fresh]))) {
      merged_.push_back(candidates_[standing++]);
    } else if (standing == candidates_.size() || PairLess(found_[fresh], candidates_[standing])) {
      merged_.push_back(found_[fresh++]);
    } else {
      merged_.push_back(candidates_[standing++]);
      ++fresh;
    }
  }
  candidates_.swap(merged_);
}

// Brings one pair up to date and reports what changed; false when the pair should be dropped.
bool PhysicsWorld::UpdateCandidate(CandidatePair& pair) {
  const ColliderRecord* first = Find(pair.a);
  const ColliderRecord* second = Find(pair.b);
  const bool wasTriggerTouch = pair.touching && pair.kind == PairKind::Trigger;
  if (first == nullptr || second == nullptr || first->proxy < 0 || second->proxy < 0) {
    if (wasTriggerTouch) Emit(ContactEventKind::TriggerExit, pair);
    return false;
  }
  if (!first->dirty && !second->dirty) {
    if (wasTriggerTouch) Emit(ContactEventKind::TriggerStay, pair);
    return true;
  }
  pair.userDataA = first->userData;
  pair.userDataB = second->userData;
  const PairKind kind = Classify(*first, *second);
  const bool keep = kind != PairKind::None && tree_.FatBounds(first->proxy).Overlaps(tree_.FatBounds(second->proxy));
  // Triggers only need a yes or no; collisions also report where they touched.
  ShapeContact contact;
  const bool touching = keep && first->bounds.Overlaps(second->bounds) &&
                        (kind == PairKind::Trigger ? ShapesOverlap(first->world, second->world)
                                                   : ContactShapes(first->world, second->world, contact));
  if (pair.touching && (!touching || kind != pair.kind)) {
    if (wasTriggerTouch) Emit(ContactEventKind::TriggerExit, pair);
    pair.touching = false;
  }
  pair.kind = kind;
  if (touching && !pair.touching) {
    Emit(kind == PairKind::Trigger ? ContactEventKind::TriggerEnter : ContactEventKind::CollisionEnter, pair);
    if (kind == PairKind::Collision) {
      events_.back().point = contact.point;
      events_.back().normal = contact.normal;
    }
  } else if (touching && kind == PairKind::Trigger) {
    Emit(ContactEventKind::TriggerStay, pair);
  }
  pair.touching = touching;
  return keep;
}

void PhysicsWorld::Emit(ContactEventKind kind, const CandidatePair& pair) {
  ContactEvent event;
  event.kind = kind;
  event.a = pair.a;
  event.b = pair.b;
  event.userDataA = pair.userDataA;
  event.userDataB = pair.userDataB;
  events_.push_back(event);
}

}  // namespace engine
