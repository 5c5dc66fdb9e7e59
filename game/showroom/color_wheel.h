// The colour ring: opens at the pointer when a body part is clicked, closes on the next
// body click, and a swatch click closes it and announces that swatch's colour.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_event.h"
#include "game/showroom/color_wheel_anim.h"

class ColorWheel final : public engine::Behaviour<ColorWheel> {
 public:
  std::vector<engine::Handle<engine::Transform>> colorTfs;  // the swatches, each named by its index in colors
  engine::Handle<engine::Transform> rootTransform;          // the ring, shown and hidden whole
  bool isOpend = false;
  engine::Handle<ColorWheelAnim> anim;  // the ring's pop
  std::vector<engine::Color> colors;    // the swatch colours

  static constexpr float kInputLockSeconds = 2.0f;  // the interface rests after a body click

  void Start() override;
  void OnDestroy() override;

  void InitColliderAddListeners();
  void SetBeginState();
  void ClickBodyEvent(bool click);
  void ShowColorWheel(bool show);
  // Puts the ring where the pointer is.
  void SetPosition();
  void OnClickChild(engine::GameObject* go, const engine::PointerEvent& eventData);

 private:
  bool subscribed_ = false;
};
