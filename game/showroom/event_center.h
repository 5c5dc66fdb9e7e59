// The showroom's static events: buttons, the orbit camera and clicked car parts raise them,
// and every component that cares has subscribed. Nothing here holds instance state.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_event.h"
#include "game/showroom/event_delegate.h"

namespace EventCenter {

// The part labels: shown or hidden, and the parts that get one. Subscribers change these
// fields in place (read, combine, write), from the main thread only.
class BillBoardEvent {
 public:
  using ShowBillBoardHandler = EventDelegate<bool>;
  using SetBillBoardTargetHandler = EventDelegate<const std::vector<engine::Handle<engine::Transform>>&>;

  static inline ShowBillBoardHandler ShowBillBoardEvent;
  static inline SetBillBoardTargetHandler SetBillBoardTargetEvent;

  static void RaiseShowBillBoard(bool show) { ShowBillBoardEvent.Invoke(show); }
  static void RaiseSetBillBoardTarget(const std::vector<engine::Handle<engine::Transform>>& targetTfs) {
    SetBillBoardTargetEvent.Invoke(targetTfs);
  }
  // Callbacks on both lists: none once every label container is gone.
  static std::size_t SubscriberCount() { return ShowBillBoardEvent.size() + SetBillBoardTargetEvent.size(); }
};

// The orbit camera entered (reach true) or left one of its yaw windows.
class CameraEvent {
 public:
  using CameraReachAngleHanlder = EventField<int, bool>::Callback;

  static void SubscribeCameraReachAngle(CameraReachAngleHanlder callback) { CameraReachAngleEvent.Subscribe(callback); }
  static void UnsubscribeCameraReachAngle(CameraReachAngleHanlder callback) { CameraReachAngleEvent.Unsubscribe(callback); }
  static void RaiseCameraReachAngle(int angleType, bool reach) { CameraReachAngleEvent.Raise(angleType, reach); }
  static std::size_t SubscriberCount() { return CameraReachAngleEvent.Read().size(); }

 private:
  static inline EventField<int, bool> CameraReachAngleEvent;
};

// The lights and exploded-view buttons (not the garage's interface events).
class UIEvent {
 public:
  using LightFlareHandler = EventField<bool>::Callback;
  using ExplodeHandler = EventField<bool>::Callback;

  static void SubscribeLightFlare(LightFlareHandler callback) { LightFlareEvent.Subscribe(callback); }
  static void UnsubscribeLightFlare(LightFlareHandler callback) { LightFlareEvent.Unsubscribe(callback); }
  static void RaiseLightFlare(bool on) { LightFlareEvent.Raise(on); }
  static void SubscribeExplode(ExplodeHandler callback) { ExplodeEvent.Subscribe(callback); }
  static void UnsubscribeExplode(ExplodeHandler callback) { ExplodeEvent.Unsubscribe(callback); }
  static void RaiseExplode(bool on) { ExplodeEvent.Raise(on); }
  static std::size_t SubscriberCount() { return LightFlareEvent.Read().size() + ExplodeEvent.Read().size(); }

 private:
  static inline EventField<bool> LightFlareEvent;
  static inline EventField<bool> ExplodeEvent;
};

// A swatch of the colour ring was clicked, or a body part was.
class ConfigEvent {
 public:
  using ClickColorWheelHandler = EventField<engine::Color, const engine::PointerEvent&>::Callback;
  using ClickBodyHandler = EventField<bool>::Callback;

  static void SubscribeClickColorWheel(ClickColorWheelHandler callback) { ClickColorWheelEvent.Subscribe(callback); }
  static void UnsubscribeClickColorWheel(ClickColorWheelHandler callback) {
    ClickColorWheelEvent.Unsubscribe(callback);
  }
  static void RaiseClickColorWheel(engine::Color color, const engine::PointerEvent& eventData) {
    ClickColorWheelEvent.Raise(color, eventData);
  }
  static void SubscribeClickBody(ClickBodyHandler callback) { ClickBodyEvent.Subscribe(callback); }
  static void UnsubscribeClickBody(ClickBodyHandler callback) { ClickBodyEvent.Unsubscribe(callback); }
  static void RaiseClickBody(bool click) { ClickBodyEvent.Raise(click); }
  static std::size_t SubscriberCount() { return ClickColorWheelEvent.Read().size() + ClickBodyEvent.Read().size(); }

 private:
  static inline EventField<engine::Color, const engine::PointerEvent&> ClickColorWheelEvent;
  static inline EventField<bool> ClickBodyEvent;
};

}  // namespace EventCenter
