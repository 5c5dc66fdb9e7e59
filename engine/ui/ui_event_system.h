// Routes fingers and the mouse to the interface each frame: the topmost element that takes
// the pointer gets OnPointerDown, OnDrag, OnPointerUp and, when the pointer comes up on
// the object it went down on, OnPointerClick. Pointers that miss the interface go to the
// world picker (3D colliders; the standard systems pick through the main camera).
// OnPointerEnter and OnPointerExit follow what a pressed finger is over: enter before the
// press, then as it slides from one object to another, exit after the release. A mouse
// with no button held enters and leaves what it moves over. A finger that went down on
// nothing (steering the car) is not followed: it enters nothing until it lifts.
//
// Add it to the world after the input system, so that it reads this frame's touches.
#pragma once

#include <array>
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui_tree.h"

namespace engine {

struct PointerEvent;

class UiEventSystem final : public WorldSystem {
 public:
  using WorldPicker = std::function<GameObject*(glm::vec2 screenPoint)>;

  explicit UiEventSystem(World& world) : world_(world) {}

  // The input to read (the program gives the real one); null turns routing off.
  void SetInput(const Input* input) { input_ = input; }
  // Finds the 3D object under a screen point, for pointers the interface does not take.
  void SetWorldPicker(WorldPicker picker) { picker_ = std::move(picker); }
  // Off, the interface ignores pointers: a press or release over an interface element
  // reaches nothing (it does not fall through to the world behind), and a press held from
  // before still gets its release but no click. Pointers that miss the interface are routed
  // as usual. For locking the buttons for a moment while an animation they started runs.
  void SetInterfaceInputEnabled(bool enabled) { interfaceEnabled_ = enabled; }
  bool interfaceInputEnabled() const { return interfaceEnabled_; }

  void PollInput(float unscaledDeltaTime) override;

  // Whether a finger that is down (or came up this frame) went down on the interface, so
  // steering and 3D picking should leave it alone.
  bool IsPointerOverUi() const;
  bool IsPointerOverUi(int fingerId) const;
  bool pointerTakenByUi() const { return IsPointerOverUi(); }
  // The interface as gathered for this frame's latest pointer test (for tests and tools):
  // a frame whose pointers need no test leaves the walk of the interface out.
  const UiTree& tree() const { return tree_; }
  // The object a finger's press went to, empty when none.
  GameObject* PressedObject(int fingerId) const;

 private:
  struct Pointer {
    int fingerId = -1;  // -1: slot free
    bool onUi = false;
    bool endedThisFrame = false;
    glm::vec2 pressPosition{0.0f};
    Handle<GameObject> pressed;
    Handle<GameObject> hovered;  // the object it entered last and has not left
  };

  Pointer* Slot(int fingerId);
  const Pointer* Find(int fingerId) const;
  void ReleaseEndedSlots();
  void Route(const Touch& touch);
  void Hover(Handle<GameObject>& hovered, GameObject* now, const PointerEvent& event);
  void HoverFreeMouse();
  // What the pointer at `point` reaches: the receiver of the topmost element, or else the
  // picked 3D object. `onUi` tells which. Gathers the interface once a frame, at the first
  // pointer that needs it.
  GameObject* Reach(glm::vec2 point, bool& onUi);
  void Send(GameObject* object, void (Component::*hook)(const PointerEvent&), const PointerEvent& event);

  World& world_;
  const Input* input_ = nullptr;
  WorldPicker picker_;
  UiTree tree_;
  bool treeGathered_ = false;  // this frame's interface is in tree_
  bool interfaceEnabled_ = true;
  std::array<Pointer, Input::kMaxTouches> pointers_{};
  // The mouse moving with no button held: what it is over, and where it was last frame.
  Handle<GameObject> mouseHovered_;
  glm::vec2 lastMousePosition_{0.0f};
};

// The object a press on `hit` belongs to: the nearest object from `hit` upwards that has a
// component besides layout and visuals (a label's press reaches its button).
GameObject* PointerReceiver(GameObject* hit);

}  // namespace engine
