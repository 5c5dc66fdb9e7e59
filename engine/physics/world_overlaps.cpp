// Overlap bookkeeping: which pairs touch now, compared with the last update, turned
// into enter, stay and exit events. Pairs between colliders that did not change are
// carried over untested, so the cost follows what moved, not the size of the scene.
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {
namespace {

template <class Pair>
bool PairLess(const Pair& first, const Pair& second) {
  if (first.a != second.a) return first.a < second.a;
  if (first.b != second.b) return first.b < second.b;
  return first.kind < second.kind;
}

}  // namespace

void PhysicsWorld::UpdateOverlaps() {
  events_.clear();
  if (recheckAll_) {
    for (std::uint32_t index = 0; index < colliders_.size(); ++index) {
      if (colliders_[index].alive) MarkDirty(index);
    }
    recheckAll_ = false;
  }
  nextPairs_.clear();
  KeepUnchangedPairs();
  FindPairsOfDirty();
  std::sort(nextPairs_.begin(), nextPairs_.end(), PairLess<OverlapPair>);
  EmitEvents();
  pairs_.swap(nextPairs_);
  for (std::uint32_t index : dirty_) colliders_[index].dirty = false;
  dirty_.clear();
}

void PhysicsWorld::KeepUnchangedPairs() {
  for (const OverlapPair& pair : pairs_) {
    const ColliderRecord* first = Find(pair.a);
    const ColliderRecord* second = Find(pair.b);
    if (first == nullptr || second == nullptr || first->dirty || second->dirty) continue;
    OverlapPair kept = pair;
    kept.userDataA = first->userData;
    kept.userDataB = second->userData;
    nextPairs_.push_back(kept);
  }
}

// A pair of two changed colliders is found from its lower index only.
void PhysicsWorld::FindPairsOfDirty() {
  for (std::uint32_t index : dirty_) {
    const ColliderRecord& mover = colliders_[index];
    if (!mover.alive || mover.proxy < 0) continue;
    tree_.Query(mover.bounds, [&](std::uint32_t other) {
      const ColliderRecord& partner = colliders_[other];
      if (other == index || (partner.dirty && other < index)) return true;
      const PairKind kind = Classify(mover, partner);
      if (kind == PairKind::None || !mover.bounds.Overlaps(partner.bounds)) return true;
      ShapeContact contact;
      if (!ContactShapes(mover.world, partner.world, contact)) return true;
      const bool moverFirst = index < other;
      const std::uint32_t low = moverFirst ? index : other;
      const std::uint32_t high = moverFirst ? other : index;
      nextPairs_.push_back(OverlapPair{IdOf(low), IdOf(high), colliders_[low].userData,
                                       colliders_[high].userData, kind});
      return true;
    });
  }
}

void PhysicsWorld::EmitEvents() {
  std::size_t before = 0;
  std::size_t now = 0;
  while (before < pairs_.size() || now < nextPairs_.size()) {
    if (now == nextPairs_.size() || (before < pairs_.size() && PairLess(pairs_[before], nextPairs_[now]))) {
      if (pairs_[before].kind == PairKind::Trigger) Emit(ContactEventKind::TriggerExit, pairs_[before]);
      ++before;
    } else if (before == pairs_.size() || PairLess(nextPairs_[now], pairs_[before])) {
      const OverlapPair& pair = nextPairs_[now++];
      Emit(pair.kind == PairKind::Trigger ? ContactEventKind::TriggerEnter : ContactEventKind::CollisionEnter, pair);
    } else {
      if (nextPairs_[now].kind == PairKind::Trigger) Emit(ContactEventKind::TriggerStay, nextPairs_[now]);
      ++before;
      ++now;
    }
  }
}

void PhysicsWorld::Emit(ContactEventKind kind, const OverlapPair& pair) {
  ContactEvent event;
  event.kind = kind;
  event.a = pair.a;
  event.b = pair.b;
  event.userDataA = pair.userDataA;
  event.userDataB = pair.userDataB;
  if (kind == ContactEventKind::CollisionEnter) {
    ShapeContact contact;
    if (ContactShapes(colliders_[pair.a.index].world, colliders_[pair.b.index].world, contact)) {
      event.point = contact.point;
      event.normal = contact.normal;
    }
  }
  events_.push_back(event);
}

}  // namespace engine
