/*
 * Keeps an SDL output queue filled from the mixer on the caller's thread. Each Pump measures what
 * is still queued and renders only the shortfall against the wanted lead, so the device's
 * consumption sets the mixer's pace. While closed, Pump skips the mixer by the frame's time
 * instead.
 */
#include "engine/audio/device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;
constexpr int kBytesPerFrame = 2 * static_cast<int>(sizeof(float));

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer, double leadSeconds)
    : mixer_(mixer), leadSeconds_(std::max(0.0, leadSeconds)), scratch_(2 * kChunkFrames, 0.0f) {}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open() {
  if (isOpen()) {
    return true;
  }
  // SDL counts subsystem users, so this pairs with the SDL_QuitSubSystem in Close and leaves
  // any video or controller use of SDL alone.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    ReportSilent(SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = mixer_.sampleRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 512;
  wanted.callback = nullptr;  // queued from the main thread instead
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format holds.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    ReportSilent(SDL_GetError());
    // The subsystem was already started, and Close returns early without a device, so its count
    // must be released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens audio devices paused; nothing queued would play without this.
  SDL_PauseAudioDevice(device_, 0);
  Debug::Log(std::string("audio output open (") + SDL_GetCurrentAudioDriver() + ")");
  return true;
}

void AudioDevice::Close() {
  if (!isOpen()) {
    return;
  }
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Pump(double frameSeconds) {
  if (!isOpen()) {
    pendingFrames_ += std::max(0.0, frameSeconds) * mixer_.sampleRate();
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    mixer_.Skip(static_cast<int>(whole));
    return;
  }
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
  const int lead = static_cast<int>(std::lround(leadSeconds_ * mixer_.sampleRate()));
  // With a lead of 4800 frames and 4000 queued, 800 are rendered; a queue already past the lead
  // gives a negative count and adds nothing.
  QueueFrames(lead - queued);
}

double AudioDevice::queuedSeconds() const {
  if (!isOpen()) {
    return 0.0;
  }
  return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame / mixer_.sampleRate();
}

void AudioDevice::QueueFrames(int frames) {
  while (frames > 0 && isOpen()) {
    // scratch_ holds one chunk of stereo frames, so longer requests are split: 2500 becomes 1024,
    // 1024 and 452.
    const int chunk = std::min(frames, kChunkFrames);
    mixer_.Render(scratch_.data(), chunk);
    if (SDL_QueueAudio(device_, scratch_.data(), static_cast<Uint32>(chunk * kBytesPerFrame)) != 0) {
      ReportSilent(SDL_GetError());
      // Closing also ends the loop, through its isOpen test.
      Close();
    }
    frames -= chunk;
  }
}

void AudioDevice::ReportSilent(std::string_view reason) {
  // Only the first failure is logged, so repeated attempts to open do not fill the log.
  if (reportedSilent_) {
    return;
  }
  reportedSilent_ = true;
  Debug::Log("no audio device (" + std::string(reason) + "); the game runs silent");
}

}  // namespace engine
