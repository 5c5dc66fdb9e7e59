#include "game/feedback/dou_dong_controller.h"

#include "engine/core/time.h"
#include "engine/services/services.h"
#include "engine/store/prefs.h"
#include "game/framework/dispatcher.h"

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

namespace {
constexpr float kImpactLockOut = 0.2f;
}  // namespace

// A second controller in a later scene removes itself when created; it must not read the
// switch or listen in the meantime.
void DouDongController::Start() {
  if (!Registered()) return;
  isDoudong = engine::Prefs::GetInt(kStateKey, 0) == 0;
  Listen(true);
  // The world's motor (a recorder where the platform installed none) is made with the race,
  // not at its first bump.
  engine::Services::haptics();
}

void DouDongController::OnDestroy() {
  if (Registered()) Listen(false);
}

void DouDongController::Listen(bool subscribe) {
  const EventListenerDelegate on(this, &DouDongController::DouDongOnON);
  const EventListenerDelegate off(this, &DouDongController::DouDongOnOFF);
  Dispatcher& bus = Dispatcher::Instance();
  if (subscribe) {
    bus.AddListener(MessageType::DouDongOn, on);
    bus.AddListener(MessageType::DouDongOff, off);
  } else {
    bus.RemoveListener(MessageType::DouDongOn, on);
    bus.RemoveListener(MessageType::DouDongOff, off);
  }
}

void DouDongController::DouDongOnON(Korvane::Message&) { isDoudong = true; }

void DouDongController::DouDongOnOFF(Korvane::Message&) { isDoudong = false; }

// A request during the lock-out is dropped, not queued.
void DouDongController::Impact(engine::HapticPattern pattern) {
  if (!isDoudong || foudongWaitTime > 0) return;
  foudongWaitTime = kImpactLockOut;
  engine::Services::haptics().Play(pattern);
}

void DouDongController::PhoneContinuousHaptics(float ContinuousIntensity, float ContinuousSharpness,
                                               float ContinuousDuration) {
  engine::Services::haptics().StartContinuous(ContinuousIntensity, ContinuousSharpness, ContinuousDuration);
  _timeLeft = ContinuousDuration;
  _continuousActive = true;
}

void DouDongController::PhoneContinuousHapticsStop() {
  engine::Services::haptics().StopContinuous();
  _continuousActive = false;
}

void DouDongController::Update() {
  const float frame = engine::Time::deltaTime();
  // While vibration is off the lock-out does not run down.
  if (isDoudong && foudongWaitTime > 0) foudongWaitTime -= frame;
  if (_timeLeft > 0) {
    _timeLeft -= frame;
  } else if (_continuousActive) {
    // Asked again every frame until PhoneContinuousHapticsStop clears the flag.
    engine::Services::haptics().StopContinuous();
  }
}
