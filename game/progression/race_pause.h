// The race's pause: the pause button, the Escape key, and the window or page losing focus
// stop the race (its time, sound and vibration) and show the pause panel; the race goes on
// only when the player taps Resume. Once the race is won or lost there is nothing to pause.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/framework/message.h"

class RacePause final : public engine::Behaviour<RacePause> {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Pause();
  void Resume();
  bool isPaused() const { return paused_; }

  void RaceOver(Korvane::Message& message);

  engine::Handle<engine::GameObject> pausePanel;   // Resume, Restart and Garage
  engine::Handle<engine::GameObject> pauseButton;  // hidden once the race is over

 private:
  void Listen(bool subscribe);
  void SetPaused(bool paused);

  bool paused_ = false;
  bool isOver_ = false;
};
