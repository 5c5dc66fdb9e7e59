/*
 * Hands out the ids that handles are checked against: an Object registers itself when constructed
 * and gives its slot back when destroyed. The ids come from one table, detail::registry, which is
 * changed without a lock.
 */
#include "engine/core/object.h"

namespace engine {

ObjectId ObjectRegistry::Register(Object* object) {
  detail::RegistryTable& t = detail::registry;
  if (t.slots.empty()) t.slots.push_back({});
  uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  detail::RegistrySlot& slot = t.slots[index];
  slot.object = object;
  // Zero is skipped on wrap since it means no object. The first object gets {1, 1}; freeing it
  // moves the slot to 2, and the next to take it gets {1, 3}.
  if (++slot.generation == 0) slot.generation = 1;
  ++t.live;
  return {index, slot.generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  detail::RegistryTable& t = detail::registry;
  if (id.index >= t.slots.size() || t.slots[id.index].generation != id.generation) return;
  detail::RegistrySlot& slot = t.slots[id.index];
  slot.object = nullptr;
  // Bump the generation now so that handles to this object go stale at once.
  if (++slot.generation == 0) slot.generation = 1;
  t.free.push_back(id.index);
  --t.live;
}

Object::Object() : id_(ObjectRegistry::Register(this)) {}
Object::Object(const Object&) : id_(ObjectRegistry::Register(this)) {}
// The target keeps its own id, so handles to it still resolve after an assignment.
Object& Object::operator=(const Object&) { return *this; }
Object::~Object() { ObjectRegistry::Unregister(id_); }

namespace detail {
std::vector<ObjectId*>*& HandleFixups() {
  static std::vector<ObjectId*>* fixups = nullptr;
  return fixups;
}
}  // namespace detail

}  // namespace engine
