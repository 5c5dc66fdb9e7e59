// What a timer calls when it fires: a method of an object, a plain function, or a small
// callable tied to a link object. Tied to an engine object (a component, a game object),
// the handler is skipped once that object is destroyed, so a wait that outlives its
// component never calls into freed memory.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/tween/inline_function.h"

class TimerEventHandler {
 public:
  // Captures up to this size live inside the timer: firing and re-arming never allocate.
  static constexpr std::size_t kCaptureCapacity = 48;

  TimerEventHandler() = default;  // absent
  TimerEventHandler(std::nullptr_t) {}

  // A plain or static function: nothing to outlive, so it is always called.
  TimerEventHandler(void (*function)()) {
    if (function) call_ = function;
  }

  // A method of an object; an engine object is watched for destruction.
  template <class T>
  TimerEventHandler(T* object, void (T::*method)()) {
    if (!object || !method) return;
    call_ = [object, method] { (object->*method)(); };
    if constexpr (std::is_base_of_v<engine::Object, T>) link_ = static_cast<const engine::Object*>(object)->id();
  }

  // A callable whose captures belong to `link`: it is skipped once `link` is destroyed.
  // Pass nullptr as the link for a callable that refers to no engine object.
  template <class Callable>
    requires std::is_invocable_v<std::decay_t<Callable>&>
  TimerEventHandler(const engine::Object* link, Callable&& callable)
      : call_(std::forward<Callable>(callable)), link_(link ? link->id() : engine::ObjectId{}) {}

  explicit operator bool() const { return static_cast<bool>(call_); }
  // False once the linked engine object has been destroyed.
  bool alive() const { return !link_.valid() || engine::ObjectRegistry::Resolve(link_) != nullptr; }
  void operator()() const { call_(); }

 private:
  engine::InlineFunction<void(), kCaptureCapacity> call_;
  engine::ObjectId link_;
};
