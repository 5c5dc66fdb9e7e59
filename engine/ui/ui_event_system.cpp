#include "engine/ui/ui_event_system.h"

#include <utility>

#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

bool IsLayoutOrVisual(Component& component) {
  return component.As<UiRect>() || component.As<UiImage>() || component.As<UiText>() ||
         component.As<AlphaGroup>() || component.As<Canvas>();
}

// Decides whether an object can receive a press: one live component beyond layout and visuals is
// enough, even a disabled one.
bool HasBehaviour(const GameObject& object) {
  for (const auto& component : object.components())
    if (!component->destroyed() && !IsLayoutOrVisual(*component)) return true;
  return false;
}

}  // namespace

GameObject* PointerReceiver(GameObject* hit) {
  for (GameObject* object = hit; object;) {
    if (HasBehaviour(*object)) return object;
    if (object->GetComponent<Canvas>()) break;
    const Transform* parent = object->transform().parent();
    object = parent ? parent->gameObject() : nullptr;
  }
  return hit;
}

void UiEventSystem::PollInput(float) {
  ReleaseEndedSlots();
  if (!input_) return;
  // A finger that steers the car, or none at all, needs no walk of the interface: only a
  // press, and the moves and the release of a press that reached something, are tested.
  tree_.SizeCanvases(world_, {static_cast<float>(input_->screenWidth()), static_cast<float>(input_->screenHeight())});
  treeGathered_ = false;
  for (const Touch& touch : input_->touches()) Route(touch);
  HoverFreeMouse();
}

// Only a mouse that moved with nothing held: a touch screen's mouse follows the first
// finger and stays put once it lifts, so fingers never leave a hover behind.
void UiEventSystem::HoverFreeMouse() {
  const glm::vec2 position = input_->mousePosition();
  const bool moved = position != lastMousePosition_;
  lastMousePosition_ = position;
  PointerEvent event;
  event.position = event.pressPosition = position;
  event.pointerId = Input::kMouseFingerId;
  // While fingers are down they alone enter and leave things.
  if (input_->touchCount() > 0) {
    Hover(mouseHovered_, nullptr, event);
    return;
  }
  if (!moved) return;
  bool onUi = false;
  GameObject* over = Reach(position, onUi);
  event.current = over;
  Hover(mouseHovered_, over, event);
}

void UiEventSystem::Hover(Handle<GameObject>& hovered, GameObject* now, const PointerEvent& event) {
  GameObject* before = hovered.get();
  if (before == now) return;
  hovered = now;
  Send(before, &Component::OnPointerExit, event);
  Send(now, &Component::OnPointerEnter, event);
}

void UiEventSystem::ReleaseEndedSlots() {
  for (Pointer& pointer : pointers_)
    if (pointer.endedThisFrame) pointer = Pointer{};
}

// Looks for the finger's own slot before a free one, so a finger does not occupy two. The result
// may therefore be a free slot, and null means all are taken.
UiEventSystem::Pointer* UiEventSystem::Slot(int fingerId) {
  for (Pointer& pointer : pointers_)
    if (pointer.fingerId == fingerId) return &pointer;
  for (Pointer& pointer : pointers_)
    if (pointer.fingerId < 0) return &pointer;
  return nullptr;
}

// The sign test keeps a query for -1 from matching a free slot, which stores that id.
const UiEventSystem::Pointer* UiEventSystem::Find(int fingerId) const {
  for (const Pointer& pointer : pointers_)
    if (pointer.fingerId == fingerId && fingerId >= 0) return &pointer;
  return nullptr;
}

GameObject* UiEventSystem::Reach(glm::vec2 point, bool& onUi) {
  if (!treeGathered_) {
    tree_.GatherElements();
    treeGathered_ = true;
  }
  if (const UiElement* hit = tree_.Raycast(point)) {
    onUi = true;
    return interfaceEnabled_ ? PointerReceiver(hit->object) : nullptr;
  }
  onUi = false;
  return picker_ ? picker_(point) : nullptr;
}

void UiEventSystem::Route(const Touch& touch) {
  PointerEvent event;
  event.position = touch.position;
  event.delta = touch.deltaPosition;
  event.pointerId = touch.fingerId;
  bool onUi = false;
  if (touch.phase == TouchPhase::Began) {
    Pointer* pointer = Slot(touch.fingerId);
    if (!pointer) return;
    *pointer = Pointer{};
    pointer->fingerId = touch.fingerId;
    pointer->pressPosition = touch.position;
    GameObject* target = Reach(touch.position, onUi);
    pointer->onUi = onUi;
    pointer->pressed = target;
    event.pressPosition = touch.position;
    event.pressed = target;
    event.current = target;
    // The mouse's press takes over what the free mouse was over, so it is not left and entered again.
    if (touch.fingerId == Input::kMouseFingerId) pointer->hovered = std::exchange(mouseHovered_, {});
    Hover(pointer->hovered, target, event);
    Send(target, &Component::OnPointerDown, event);
    return;
  }
  Pointer* pointer = Slot(touch.fingerId);
  if (!pointer || pointer->fingerId != touch.fingerId) return;
  GameObject* pressed = pointer->pressed.get();
  event.pressPosition = pointer->pressPosition;
  event.pressed = pressed;
  const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  if (ended) pointer->endedThisFrame = true;
  if (touch.phase == TouchPhase::Stationary) return;
  if (!pressed) {
    if (ended) Hover(pointer->hovered, nullptr, event);  // what it pressed is gone
    return;
  }
  GameObject* current = Reach(touch.position, onUi);
  event.current = current;
  if (touch.phase == TouchPhase::Moved) {
    Hover(pointer->hovered, current, event);
    Send(pressed, &Component::OnDrag, event);
    return;
  }
  Send(pressed, &Component::OnPointerUp, event);
  if (touch.phase == TouchPhase::Ended && current == pressed) Send(pressed, &Component::OnPointerClick, event);
  Hover(pointer->hovered, nullptr, event);
}

// Every active component on the object gets the hook, not just the first. Destruction is checked
// again on each round, since a hook may destroy the object.
void UiEventSystem::Send(GameObject* object, void (Component::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!object || object->destroyed()) return;
  // A hook may add components to the object, so index afresh each time round.
  for (std::size_t i = 0; i < object->components().size() && !object->destroyed(); ++i) {
    Component* component = object->components()[i].get();
    if (component->isActiveAndEnabled() && !component->destroyed()) (component->*hook)(event);
  }
}

bool UiEventSystem::IsPointerOverUi() const {
  for (const Pointer& pointer : pointers_)
    if (pointer.fingerId >= 0 && pointer.onUi) return true;
  return false;
}

bool UiEventSystem::IsPointerOverUi(int fingerId) const {
  const Pointer* pointer = Find(fingerId);
  return pointer && pointer->onUi;
}

GameObject* UiEventSystem::PressedObject(int fingerId) const {
  const Pointer* pointer = Find(fingerId);
  return pointer ? pointer->pressed.get() : nullptr;
}

}  // namespace engine
