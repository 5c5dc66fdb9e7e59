/*
 * Gives each Object an id of slot index and generation and turns ids back into pointers.
 * Constructors register and the destructor unregisters; freed slots are reused, last freed first,
 * under a new generation, so an old id no longer matches.
 */
#include "engine/core/object.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so that index 0 never resolves
  std::vector<uint32_t> free;
  size_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
  auto& t = TheTable();
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  Slot& slot = t.slots[index];
  slot.object = object;
  // Generation 0 is skipped on wrap because it means "no object". A new slot's first object gets
  // 1, its removal leaves 2, and the next object there gets 3.
  if (++slot.generation == 0) slot.generation = 1;
  ++t.live;
  return {index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  auto& t = TheTable();
  // A stale or repeated id is ignored; otherwise one slot could enter the free list twice and
  // serve two objects.
  if (id.index >= t.slots.size() || t.slots[id.index].generation != id.generation) return;
  Slot& slot = t.slots[id.index];
  slot.object = nullptr;
  // Bump the generation now so that handles to this object go stale at once.
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(id.index);
  --t.live;
}

Object* ObjectRegistry::Resolve(ObjectId id) {
  auto& t = TheTable();
  if (!id.valid() || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return TheTable().live; }

Object::Object() : id_(ObjectRegistry::Register(this)) {}
Object::Object(const Object&) : id_(ObjectRegistry::Register(this)) {}
// The target keeps its own id, since two objects with one id would share a slot.
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { ObjectRegistry::Unregister(id_); }

namespace detail {
// Returned by reference so that a copier can install its list and later set it back to null, which
// stops the noting.
std::vector<ObjectId*>*& HandleFixups() {
  static std::vector<ObjectId*>* fixups = nullptr;
  return fixups;
}
}  // namespace detail

}  // namespace engine
