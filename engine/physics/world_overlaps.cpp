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
  // A rebuild re-fits every leaf's box, so this once every pair has its boxes compared again.
  const bool rebuilt = tree_.InsertedSinceRebuild() > 64 && tree_.InsertedSinceRebuild() * 2 > tree_.ProxyCount();
  if (rebuilt) tree_.Rebuild();
  FindNewCandidates();
  MergeCandidates();
  std::size_t kept = 0;
  for (CandidatePair& pair : candidates_) {
    if (UpdateCandidate(pair, rebuilt)) candidates_[kept++] = pair;
  }
  candidates_.resize(kept);
  for (std::uint32_t index : dirty_) {
    colliders_[index].dirty = false;
    colliders_[index].requery = false;
  }
  dirty_.clear();
}

// A pair of two re-searched colliders is found from its lower index only. Found pairs
// are kept as bare index pairs: most are standing already, and sorting 8-byte keys is far
// cheaper than sorting whole candidates.
void PhysicsWorld::FindNewCandidates() {
  found_.clear();
  for (std::uint32_t index : dirty_) {
    const ColliderRecord& mover = colliders_[index];
    if (!mover.alive || !mover.requery || mover.proxy < 0) continue;
    // Layers the mover's cannot meet are skipped in the tree; Classify would drop them.
    tree_.Query(tree_.FatBounds(mover.proxy), layerMatrix_.CollidesWith(mover.layer), [&](std::uint32_t other) {
      const ColliderRecord& partner = colliders_[other];
      if (other == index || (partner.requery && other < index)) return true;
      if (Classify(mover, partner) == PairKind::None) return true;
      found_.push_back(PairKey(std::min(index, other), std::max(index, other)));
      return true;
    });
  }
  std::sort(found_.begin(), found_.end());
}

// Adds the found pairs that are not standing yet and keeps the candidates sorted; a pair
// already standing keeps its state. Merged from the back, in place, so nothing before the
// first new pair moves and no second list is needed.
void PhysicsWorld::MergeCandidates() {
  std::size_t fresh = 0;
  std::size_t standing = 0;
  for (std::uint64_t key : found_) {
    CandidatePair pair;
    pair.a = IdOf(static_cast<std::uint32_t>(key >> 32));
    pair.b = IdOf(static_cast<std::uint32_t>(key & 0xFFFFFFFFu));
    while (standing < candidates_.size() && PairLess(candidates_[standing], pair)) ++standing;
    const bool isStanding = standing < candidates_.size() && !PairLess(pair, candidates_[standing]);
    if (!isStanding) found_[fresh++] = key;
  }
  if (fresh == 0) return;
  std::size_t older = candidates_.size();
  std::size_t write = older + fresh;
  candidates_.resize(write);
  CandidatePair next = PairOf(found_[fresh - 1]);
  for (;;) {
    if (older > 0 && PairLess(next, candidates_[older - 1])) {
      candidates_[--write] = candidates_[--older];
      continue;
    }
    candidates_[--write] = next;
    if (--fresh == 0) return;
    next = PairOf(found_[fresh - 1]);
  }
}

PhysicsWorld::CandidatePair PhysicsWorld::PairOf(std::uint64_t key) const {
  const auto low = static_cast<std::uint32_t>(key >> 32);
  const auto high = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
  const ColliderRecord& first = colliders_[low];
  const ColliderRecord& second = colliders_[high];
  return CandidatePair{IdOf(low), IdOf(high), first.userData, second.userData, Classify(first, second), false};
}

// Brings one pair up to date and reports what changed; false when the pair should be dropped.
// Its kind and whether its fat boxes meet can only change when a member was re-searched
// (new fat box or new pairing rules) or the tree was rebuilt; a pair that merely moved
// keeps both.
bool PhysicsWorld::UpdateCandidate(CandidatePair& pair, bool rebuilt) {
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
  const bool recheck = rebuilt || first->requery || second->requery;
  const PairKind kind = recheck ? Classify(*first, *second) : pair.kind;
  const bool keep = !recheck || (kind != PairKind::None &&
                                 tree_.FatBounds(first->proxy).Overlaps(tree_.FatBounds(second->proxy)));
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
