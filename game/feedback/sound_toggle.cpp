/*
 * Keeps the stored setting, the bus and the two marks in agreement with the switch.
 */
#include "game/feedback/sound_toggle.h"

#include "engine/store/prefs.h"
#include "game/feedback/sound_switch.h"
#include "game/framework/dispatcher.h"

void SoundToggle::Start() {
  soundOn = !sound_switch::StoredOff();
  ShowState();
}

void SoundToggle::SetSound(bool on) {
  soundOn = on;
  // Stored before the message goes out, so a handler that reads the setting already finds the new
  // value.
  engine::Prefs::SetInt(sound_switch::kStoredKey, on ? 0 : 1);
  Korvane::Dispatcher::Instance().SendMessage(on ? Korvane::MessageType::SoundOn : Korvane::MessageType::SoundOff);
  ShowState();
}

void SoundToggle::ShowState() {
  if (onMark) onMark->SetActive(soundOn);
  if (offMark) offMark->SetActive(!soundOn);
}
