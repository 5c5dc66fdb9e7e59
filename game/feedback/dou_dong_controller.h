// The one place the game makes the phone vibrate: named impacts kept at least 0.2 s apart,
// and a continuous buzz. Switched off by the stored "DoudongState" (read once, on start) and
// by the DouDongOn / DouDongOff messages. Reached through DouDongController::Instance().
#pragma once

#include "game/framework/message.h"
#include "game/framework/scene_singleton.h"
#include "engine/services/haptics.h"

class DouDongController final : public Korvane::SceneSingleton<DouDongController> {
 public:
  // The stored switch: 0 or no entry means vibration on, anything else off.
  static constexpr const char* kStateKey = "DoudongState";

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PhoneDoudong() { Impact(engine::HapticPattern::SoftImpact); }
  void PhoneHeavyDoudong() { Impact(engine::HapticPattern::HeavyImpact); }
  void PhoneRigidDoudong() { Impact(engine::HapticPattern::RigidImpact); }
  void PhoneSuccessDoudong() { Impact(engine::HapticPattern::Success); }
  // Starts at once, whatever the switch and the lock-out.
  void PhoneContinuousHaptics(float ContinuousIntensity, float ContinuousSharpness, float ContinuousDuration);
  void PhoneContinuousHapticsStop();

  void DouDongOnON(Korvane::Message& meg);
  void DouDongOnOFF(Korvane::Message& meg);

  bool vibrationOn() const { return isDoudong; }

 protected:
  float _timeLeft = 0.0f;           // time left of the running continuous vibration
  bool _continuousActive = false;   // a continuous vibration runs until stopped

 private:
  void Impact(engine::HapticPattern pattern);
  void Listen(bool subscribe);
  bool Registered() const { return _instance.get() == this; }

  bool isDoudong = true;            // vibration is switched on
  float foudongWaitTime = 0.5f;     // lock-out left before the next impact may play
};
