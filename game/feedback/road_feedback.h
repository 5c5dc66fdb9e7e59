// The race scene's contact feedback: bumps and hits reach the haptics controller and start
// the race camera's shake, and coins, bumps and rockets play their sounds through the sound
// cues. The race scene holds one; it goes with the scene.
#pragma once

#include "engine/core/component.h"
#include "game/race/contact_feedback.h"

class RoadFeedback final : public engine::Behaviour<RoadFeedback, ContactFeedback> {
 protected:
  void SoftImpact() override;
  void HeavyImpact() override;
  void StartShake(float duration, float amount, bool allAxes) override;
  void PlaySound(Sound sound) override;
};
