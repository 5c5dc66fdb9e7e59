// A frames-per-second readout for checking how smoothly the game runs: counts frames over
// half-second spans and writes the figure every frame. A key shows or hides it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/ui_text.h"

class Fps final : public engine::Behaviour<Fps> {
 public:
  void Start() override;
  void Update() override;

  engine::Handle<engine::UiText> fpsTarget;  // the readout
  float updateInterval = 0.5f;               // seconds between two figures
  double lastInterval = 0.0;                 // real time of the last figure
  int frames = 0;                            // frames since then
  float fps = 0.0f;                          // the last figure
  std::string toggleKey = "F3";              // shows or hides the readout

 private:
  double Now() const;
};
