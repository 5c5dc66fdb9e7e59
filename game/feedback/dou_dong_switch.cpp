/*
 * Treats the stored value as the truth: both the marks and the next toggle are worked out from it.
 */
#include "game/feedback/dou_dong_switch.h"

#include "engine/store/prefs.h"
#include "game/feedback/dou_dong_controller.h"
#include "game/framework/dispatcher.h"

void DouDongSwitch::Start() { ShowState(StoredOn()); }

bool DouDongSwitch::StoredOn() { return engine::Prefs::GetInt(DouDongController::kStateKey, 0) == 0; }

// Stored first, so that the choice outlives the message's listeners.
void DouDongSwitch::Toggle() {
  // With 0 stored, on becomes false, 1 is stored, DouDongOff is sent and offMark is shown.
  const bool on = !StoredOn();
  engine::Prefs::SetInt(DouDongController::kStateKey, on ? 0 : 1);
  Korvane::Dispatcher::Instance().SendMessage(on ? Korvane::MessageType::DouDongOn : Korvane::MessageType::DouDongOff);
  ShowState(on);
}

void DouDongSwitch::ShowState(bool on) {
  if (engine::GameObject* mark = onMark.get()) mark->SetActive(on);
  if (engine::GameObject* mark = offMark.get()) mark->SetActive(!on);
}
