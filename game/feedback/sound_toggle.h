// The settings switch for sound: pressing it turns every sound controller off or on at once
// through the bus (SoundOff / SoundOn) and stores the choice as "SoundState" for later runs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class SoundToggle final : public engine::Behaviour<SoundToggle> {
 public:
  void Start() override;

  // Bound to the switch's button.
  void Toggle() { SetSound(!soundOn); }
  void SetSound(bool on);
  bool isSoundOn() const { return soundOn; }

  engine::Handle<engine::GameObject> onMark;   // shown while sound is on
  engine::Handle<engine::GameObject> offMark;  // shown while sound is off

 private:
  void ShowState();

  bool soundOn = true;
};
