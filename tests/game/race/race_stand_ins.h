// Stand-ins for what the race reaches above itself: the player's account (the garage's
// chosen car and the purse coins pay into), the level's lap count and the contact feedback
// that counts what the player would feel, see and hear. Each registers with its world when
// made, as the real ones do.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/race/contact_feedback.h"
#include "game/race/player_account.h"
#include "game/race/race_level.h"

namespace race_stand_ins {

struct Account final : engine::Behaviour<Account, PlayerAccount> {
  engine::Handle<engine::GameObject> car;  // the garage's choice
  float paid = 0.0f;

  void Awake() override { registered = this; }
  void AddMoney(float addNum) override { paid += addNum; }
  engine::GameObject* GetPlayerCar() const override { return car.get(); }
};

struct Level final : engine::Behaviour<Level, RaceLevel> {
  int laps = 1;

  void Awake() override { registered = this; }
  int TargetRing() const override { return laps; }
};

struct Feedback final : engine::Behaviour<Feedback, ContactFeedback> {
  int soft = 0;
  int heavy = 0;
  int fullShakes = 0;
  int verticalShakes = 0;
  std::vector<Sound> heard;  // in the order asked for

 protected:
  void SoftImpact() override { ++soft; }
  void HeavyImpact() override { ++heavy; }
  void StartShake(float, float, bool allAxes) override { ++(allAxes ? fullShakes : verticalShakes); }
  void PlaySound(Sound sound) override { heard.push_back(sound); }
};

}  // namespace race_stand_ins
