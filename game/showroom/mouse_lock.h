// Rests the interface's pointer input for a while after a button press or a body click, so
// that a second tap cannot land while the first one's animation plays. A new lock during a
// lock restarts the wait with its own duration. What it switches is the world's routing of
// pointers to the interface; pointers on the car and the camera's drag go on as usual.
#pragma once

#include "engine/core/component.h"
#include "game/framework/world_instance.h"

class MouseLock final : public engine::Behaviour<MouseLock> {
 public:
  static inline Korvane::WorldInstance<MouseLock> Instance;  // the scene's one, from its creation to its end

  void Awake() override { Instance = this; }
  void Update() override;
  void OnDestroy() override;

  void Lock(float duration);
  void SetActive();    // the interface takes taps again
  void SetDeactive();  // taps on the interface are ignored
  bool locked() const { return pending_; }

 private:
  void SetInterfaceInput(bool enabled);

  float remaining_ = 0.0f;  // seconds until SetActive runs
  bool pending_ = false;
};
