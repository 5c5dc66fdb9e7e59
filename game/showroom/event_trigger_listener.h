// A pointer listener any object can be given at run time, so that code attaches click,
// press, release, enter and exit callbacks to a car part or a swatch without a class of its
// own. Each list is called with the listener's object and the engine's pointer event.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_event.h"
#include "game/showroom/event_delegate.h"

class EventTriggerListener final : public engine::Behaviour<EventTriggerListener> {
 public:
  using VoidDelegate = EventCenter::EventDelegate<engine::GameObject*, const engine::PointerEvent&>;

  VoidDelegate onClick;  // pressed and released on this object
  VoidDelegate onDown;   // pressed
  VoidDelegate onEnter;  // the pointer came over this object
  VoidDelegate onExit;   // the pointer left this object
  VoidDelegate onUp;     // released

  // The listener on `go`, added first when it has none.
  static EventTriggerListener* Get(engine::GameObject* go);

  // A callback that changes a list changes it from the next pointer event on.
  void OnPointerClick(const engine::PointerEvent& eventData) override { onClick.Invoke(gameObject(), eventData); }
  void OnPointerDown(const engine::PointerEvent& eventData) override { onDown.Invoke(gameObject(), eventData); }
  void OnPointerUp(const engine::PointerEvent& eventData) override { onUp.Invoke(gameObject(), eventData); }
};
