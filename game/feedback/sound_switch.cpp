/*
 * Reads the stored sound setting and applies a mute to a given audio source.
 */
#include "game/feedback/sound_switch.h"

#include "engine/store/prefs.h"

namespace sound_switch {

bool StoredOff() { return engine::Prefs::GetInt(kStoredKey, 0) != 0; }

void Mute(engine::AudioSourceComponent* source, bool muted) {
  if (source) source->SetMute(muted);
}

}  // namespace sound_switch
