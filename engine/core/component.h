// Behaviour attached to a game object. The engine calls the hooks a component overrides;
// derive game components from Behaviour<YourClass> so the loop knows which hooks those are
// and so Instantiate can copy them.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
struct PointerEvent;

// Bits naming the per-frame hooks a component type overrides, and whether it takes any
// pointer hook (so a pointer ray that hits an object without one can pass it by cheaply).
enum HookBits : uint32_t {
  kHookUpdate = 1u << 0,
  kHookFixedUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookPointer = 1u << 3,
};

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return running_; }
  bool destroyed() const { return destroyed_; }
  uint32_t hooks() const { return hooks_; }
  // The number of this component's exact type in its world, given when it is added.
  int typeNumber() const { return typeNumber_; }
  // Whether the per-frame hooks still run while the world is paused: the interface that
  // resumes the game has to answer the player's finger.
  bool runsWhilePaused() const { return runsWhilePaused_; }
  void SetRunsWhilePaused(bool runs) { runsWhilePaused_ = runs; }

  template <class T>
  T* GetComponent() const;
  // This component as a T, or null: the test GetComponent makes, answered from the world's
  // table of component types instead of a cast.
  template <class T>
  T* As();

  // A copy of this component for Instantiate; null for component types that cannot be copied.
  virtual std::unique_ptr<Component> Clone() const = 0;

  // Engine hooks. Override the ones the component needs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  // Pointer hooks: a finger or the mouse on this object (an interface element, or a 3D
  // object through its collider). Enter comes before the press, exit after the release;
  // a free mouse enters and leaves as it moves over things.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}

 protected:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  void SetHookBits(uint32_t bits) { hooks_ = bits; }

 private:
  friend class World;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  uint32_t hooks_ = 0;
  int typeNumber_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  bool runsWhilePaused_ = false;
  int listSlot_[3] = {-1, -1, -1};
};

// Base for game components: detects the overridden per-frame hooks of Derived at compile
// time and copies Derived for Instantiate.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    if constexpr (std::is_copy_constructible_v<Derived>) {
      return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    } else {
      return nullptr;
    }
  }

 protected:
  Behaviour() { this->SetHookBits(DetectHooks()); }
  Behaviour(const Behaviour& other) : Base(other) { this->SetHookBits(DetectHooks()); }

 private:
  using Plain = void (Component::*)();
  using PointerHook = void (Component::*)(const PointerEvent&);
  static constexpr uint32_t DetectHooks() {
    uint32_t bits = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::Update), Plain>) bits |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), Plain>) bits |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::LateUpdate), Plain>) bits |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&Derived::OnPointerEnter), PointerHook> ||
                  !std::is_same_v<decltype(&Derived::OnPointerExit), PointerHook> ||
                  !std::is_same_v<decltype(&Derived::OnPointerDown), PointerHook> ||
                  !std::is_same_v<decltype(&Derived::OnPointerUp), PointerHook> ||
                  !std::is_same_v<decltype(&Derived::OnPointerClick), PointerHook> ||
                  !std::is_same_v<decltype(&Derived::OnDrag), PointerHook>)
      bits |= kHookPointer;
    return bits;
  }
};

}  // namespace engine
