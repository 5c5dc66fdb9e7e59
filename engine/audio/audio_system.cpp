/*
 * Advances the world's mixer once a frame by the first route that can: the platform output, the
 * open desktop device, or a silent skip. Only one may run in a frame, or sounds would advance
 * twice.
 */
#include "engine/audio/audio_system.h"

#include <cmath>

#include "engine/core/event_log.h"

#if !defined(__EMSCRIPTEN__)
#include "engine/audio/device.h"
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
// The browser has no SDL device; its sound leaves through the platform's AudioOutput.
class AudioDevice {};
#endif

AudioSystem::AudioSystem(World& world) : world_(world) {
  mixer_.SetPlayListener([](std::string_view clip) {
    if (EventLog::enabled()) EventLog::Emit("sound", {{"clip", clip}});
  });
}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::OpenDevice() {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  if (!device_) device_ = std::make_unique<AudioDevice>(mixer_);
  return device_->Open();
#endif
}

bool AudioSystem::deviceOpen() const {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  return device_ && device_->isOpen();
#endif
}

void AudioSystem::EndFrame() {
  const double seconds = world_.time().unscaledDeltaTime;
  // Set before the mixer advances, so a pause takes hold in this same frame.
  mixer_.SetHeld(world_.paused());
  if (output_ && output_->Pump(mixer_, seconds)) return;
#if !defined(__EMSCRIPTEN__)
  if (deviceOpen()) return device_->Pump(seconds);
#endif
  // Skip takes whole frames, so the fraction is carried: 100.5 frames skips 100, and the next
  // 100.5 skips 101.
  pendingFrames_ += seconds * mixer_.sampleRate();
  const double whole = std::floor(pendingFrames_);
  pendingFrames_ -= whole;
  mixer_.Skip(static_cast<int>(whole));
}

}  // namespace engine
