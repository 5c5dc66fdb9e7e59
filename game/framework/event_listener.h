// A bus listener: one object and one of its methods taking a Message. Two listeners made
// separately for the same object and method are equal, which is how components unsubscribe.
// A listener on an engine object (a component) knows when that object is gone and is then
// never called, so a forgotten unsubscribe cannot reach freed memory.
#pragma once

#include <cstring>
#include <type_traits>

#include "engine/core/object.h"
#include "game/framework/message.h"

namespace Korvane {

class EventListenerDelegate {
 public:
  EventListenerDelegate() = default;  // absent

  template <class T>
  EventListenerDelegate(T* object, void (T::*method)(Message&)) : object_(object) {
    if (!object) return;
    static_assert(sizeof(method) <= sizeof(method_), "member function pointer too large");
    std::memcpy(method_, &method, sizeof(method));
    invoke_ = &Invoke<T>;
    if constexpr (std::is_base_of_v<engine::Object, T>) owner_ = static_cast<engine::Object*>(object)->id();
  }

  bool absent() const { return object_ == nullptr; }
  // False once the object this listener is bound to has been destroyed.
  bool alive() const { return !owner_.valid() || engine::ObjectRegistry::Resolve(owner_) != nullptr; }
  void operator()(Message& message) const { invoke_(object_, method_, message); }

  friend bool operator==(const EventListenerDelegate& a, const EventListenerDelegate& b) {
    return a.object_ == b.object_ && a.invoke_ == b.invoke_ && std::memcmp(a.method_, b.method_, sizeof(a.method_)) == 0;
  }

 private:
  template <class T>
  static void Invoke(void* object, const unsigned char* bytes, Message& message) {
    void (T::*method)(Message&);
    std::memcpy(&method, bytes, sizeof(method));
    (static_cast<T*>(object)->*method)(message);
  }

  void* object_ = nullptr;
  alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
  void (*invoke_)(void*, const unsigned char*, Message&) = nullptr;
  engine::ObjectId owner_;
};

}  // namespace Korvane
