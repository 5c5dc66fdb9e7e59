// Desktop haptics: every request is recorded (and told to the listener, as headless runs
// do), and a plugged-in game controller rumbles for it.
#pragma once

#include <vector>

#include "engine/services/recording_haptics.h"

struct _SDL_GameController;

namespace engine {

// How a controller's two motors answer a named impact.
struct Rumble {
  float low = 0.0f;         // the heavy motor, 0..1
  float high = 0.0f;        // the light motor, 0..1
  unsigned milliseconds = 0;
};

Rumble RumbleFor(HapticPattern pattern);
// The continuous buzz: sharper buzzes lean on the light motor.
Rumble ContinuousRumble(float intensity, float sharpness, float duration);

class ControllerHaptics final : public RecordingHaptics {
 public:
  explicit ControllerHaptics(Listener listener = {}) : RecordingHaptics(std::move(listener)) {}
  ~ControllerHaptics() override;
  ControllerHaptics(const ControllerHaptics&) = delete;
  ControllerHaptics& operator=(const ControllerHaptics&) = delete;

  void Play(HapticPattern pattern) override;
  void StartContinuous(float intensity, float sharpness, float duration) override;
  void StopContinuous() override;

  // The SDL controller events; the game controller subsystem must be running.
  void OnDeviceAdded(int deviceIndex);
  void OnDeviceRemoved(int instanceId);
  void CloseAll();
  int controllerCount() const { return static_cast<int>(controllers_.size()); }

 private:
  void Send(const Rumble& rumble);

  std::vector<_SDL_GameController*> controllers_;  // opened here, closed by CloseAll
};

}  // namespace engine
