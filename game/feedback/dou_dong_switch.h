// The vibration switch of the settings in the race and the garage: a tap turns vibration off
// or on, stores the choice in "DoudongState" and tells the haptics controller with
// DouDongOff / DouDongOn. Shows onMark while vibration is on and offMark while it is off.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class DouDongSwitch final : public engine::Behaviour<DouDongSwitch> {
 public:
  void Start() override;

  // Bound to the switch's button: flips the stored switch.
  void Toggle();
  // Whether the stored switch says vibration is on.
  static bool StoredOn();

  engine::Handle<engine::GameObject> onMark;   // shown while vibration is on
  engine::Handle<engine::GameObject> offMark;  // shown while vibration is off

 private:
  void ShowState(bool on);
};
