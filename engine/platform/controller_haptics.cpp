/*
 * Turns haptic requests into rumble on the open SDL game controllers. A request goes to the
 * RecordingHaptics base first, then becomes a Rumble that Send scales to SDL's 16-bit motor range,
 * so it is recorded even with no controller open. Device events open and close the handles;
 * CloseAll has to run while SDL's controller subsystem is still up.
 */
#include "engine/platform/controller_haptics.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

namespace engine {
namespace {

// The clamp keeps the value inside 16 bits, where a level above 1 would wrap; 0.5 gives 32767.5,
// rounded to 32768.
Uint16 MotorLevel(float level) {
  return static_cast<Uint16>(std::lround(std::clamp(level, 0.0f, 1.0f) * 65535.0f));
}

}  // namespace

Rumble RumbleFor(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return {0.15f, 0.35f, 25};
    case HapticPattern::Success: return {0.4f, 0.7f, 120};
    case HapticPattern::Warning: return {0.55f, 0.55f, 150};
    case HapticPattern::Failure: return {0.8f, 0.5f, 250};
    case HapticPattern::LightImpact: return {0.3f, 0.5f, 40};
    case HapticPattern::MediumImpact: return {0.55f, 0.6f, 60};
    case HapticPattern::HeavyImpact: return {0.9f, 0.7f, 90};
    case HapticPattern::RigidImpact: return {0.6f, 1.0f, 35};
    case HapticPattern::SoftImpact: return {0.5f, 0.2f, 80};
  }
  return {};
}

// Sharpness shifts strength between the motors: at intensity 0.8, sharpness 0 gives low 0.8 and
// high 0.4, and sharpness 1 swaps them. The length is capped at one minute before rounding, so
// even an infinite duration converts.
Rumble ContinuousRumble(float intensity, float sharpness, float duration) {
  const float level = std::clamp(intensity, 0.0f, 1.0f);
  const float sharp = std::clamp(sharpness, 0.0f, 1.0f);
  const float milliseconds = std::max(0.0f, duration) * 1000.0f;
  return {level * (1.0f - 0.5f * sharp), level * (0.5f + 0.5f * sharp),
          static_cast<unsigned>(std::lround(std::min(milliseconds, 60000.0f)))};
}

ControllerHaptics::~ControllerHaptics() { CloseAll(); }

void ControllerHaptics::Play(HapticPattern pattern) {
  RecordingHaptics::Play(pattern);
  Send(RumbleFor(pattern));
}

void ControllerHaptics::StartContinuous(float intensity, float sharpness, float duration) {
  RecordingHaptics::StartContinuous(intensity, sharpness, duration);
  Send(ContinuousRumble(intensity, sharpness, duration));
}

void ControllerHaptics::StopContinuous() {
  RecordingHaptics::StopContinuous();
  // A new rumble replaces the one running in SDL, so zero levels stop the motors.
  Send({});
}

void ControllerHaptics::Send(const Rumble& rumble) {
  for (SDL_GameController* controller : controllers_)
    SDL_GameControllerRumble(controller, MotorLevel(rumble.low), MotorLevel(rumble.high), rumble.milliseconds);
}

void ControllerHaptics::OnDeviceAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back(controller);
}

// SDL names a removed controller by instance id but an added one by device index, so the handle is
// found by asking each joystick for its id. An id not held here is ignored.
void ControllerHaptics::OnDeviceRemoved(int instanceId) {
  auto gone = std::find_if(controllers_.begin(), controllers_.end(), [instanceId](SDL_GameController* c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId;
  });
  if (gone == controllers_.end()) return;
  SDL_GameControllerClose(*gone);
  controllers_.erase(gone);
}

void ControllerHaptics::CloseAll() {
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
  // Emptying the list lets the destructor call this again after the loop has already closed
  // everything.
  controllers_.clear();
}

}  // namespace engine
