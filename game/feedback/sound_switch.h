// The one sound switch that effects, voices and music obey: stored as "SoundState" (0 or no
// entry: sound on) and flipped while the game runs by the bus kinds SoundOn and SoundOff.
// Each sound controller mutes its own audio source by it.
#pragma once

#include "engine/audio/audio_source_component.h"
#include "game/framework/dispatcher.h"

namespace sound_switch {

inline constexpr const char* kStoredKey = "SoundState";

// Whether the stored switch says sound is off.
bool StoredOff();

// Mutes or unmutes `source`, what it is playing included; nothing without a source.
void Mute(engine::AudioSourceComponent* source, bool muted);

// Subscribes (or unsubscribes) a controller's on- and off-handlers to SoundOn and SoundOff.
template <class T>
void Listen(T* controller, bool subscribe, void (T::*on)(Korvane::Message&), void (T::*off)(Korvane::Message&)) {
  auto& bus = Korvane::Dispatcher::Instance();
  const Korvane::EventListenerDelegate onListener(controller, on);
  const Korvane::EventListenerDelegate offListener(controller, off);
  if (subscribe) {
    bus.AddListener(Korvane::MessageType::SoundOn, onListener);
    bus.AddListener(Korvane::MessageType::SoundOff, offListener);
  } else {
    bus.RemoveListener(Korvane::MessageType::SoundOn, onListener);
    bus.RemoveListener(Korvane::MessageType::SoundOff, offListener);
  }
}

}  // namespace sound_switch
