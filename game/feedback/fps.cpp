/*
 * Divides the frames counted by the real time passed, so scaled game time does not distort the
 * figure.
 */
#include "game/feedback/fps.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

double Fps::Now() const { return gameObject()->world().time().unscaledTime; }

void Fps::Start() {
  lastInterval = Now();
  frames = 0;
}

void Fps::Update() {
  ++frames;
  const double now = Now();
  // The second test prevents a division by zero when updateInterval is 0.
  if (now >= lastInterval + updateInterval && now > lastInterval) {
    // 30 frames in 0.5 s give 60.
    fps = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
  }
  engine::UiText* readout = fpsTarget.get();
  if (!readout) return;
  if (engine::CurrentInput().GetKeyDown(toggleKey)) readout->gameObject()->SetActive(!readout->gameObject()->activeSelf());
  readout->text = std::to_string(std::lround(fps));
}
