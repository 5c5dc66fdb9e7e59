// Liveness-checked identities for everything that lives in a scene: game objects,
// their transforms and their components. A handle names its target by (index,
// generation); once the target is destroyed the handle reads as empty, never dangling.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 means "no object"

  bool valid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

namespace detail {

struct RegistrySlot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

// Made before any other static object and gone after them all, so that an object made or
// destroyed while the program starts or ends always finds it. Slot 0 stays empty (made with
// the first object), so that index 0 never resolves.
struct RegistryTable {
  std::vector<RegistrySlot> slots;
  std::vector<uint32_t> free;
  size_t live = 0;
};
#if defined(__EMSCRIPTEN__)
// The browser build's library cannot make a vector at compile time; there the table is made
// with the program's other statics, and no object is made before main.
inline RegistryTable registry;
#else
inline constinit RegistryTable registry;
#endif

}  // namespace detail

// The process-wide table from ids to live objects. Slots are reused with a new generation.
// Every handle is read through it, hundreds of times a race frame, so a look-up is inline.
class ObjectRegistry {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Resolve(ObjectId id) {
    const std::vector<detail::RegistrySlot>& slots = detail::registry.slots;
    if (!id.valid() || id.index >= slots.size()) return nullptr;
    const detail::RegistrySlot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static size_t LiveCount() { return detail::registry.live; }
};

// Base of every scene thing that handles may point at. Copying an object (as Instantiate
// does for components) gives the copy an identity of its own.
class Object {
 public:
  virtual ~Object();
  ObjectId id() const { return id_; }

 protected:
  Object();
  Object(const Object&);
  Object& operator=(const Object&);

 private:
  ObjectId id_;
};

namespace detail {
// While a template tree is being copied, every handle copied into the new tree is noted
// here so that references pointing inside the template can be moved to the copy.
std::vector<ObjectId*>*& HandleFixups();
}  // namespace detail

// A reference to an object that knows when the object is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}
  Handle(const Handle& other) : id_(other.id_) { NoteForFixup(); }
  Handle& operator=(const Handle& other) {
    id_ = other.id_;
    NoteForFixup();
    return *this;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  void NoteForFixup() {
    if (auto* fixups = detail::HandleFixups(); fixups && id_.valid()) fixups->push_back(&id_);
  }
  ObjectId id_;
};

}  // namespace engine
