/*
 * Puts a hidden text readout on the canvas and hands its label to an Fps component.
 */
#include "scenes/frame_counter.h"

#include "game/feedback/fps.h"
#include "scenes/ui_element.h"

namespace scenes {

void BuildFrameCounter(engine::GameObject* canvas) {
  engine::GameObject* readout = UiElement("FpsText", canvas, {0.0f, 0.0f}, {70, 40}, {120, 50});
  // Fps sits on the canvas because the readout itself starts inactive.
  canvas->AddComponent<Fps>()->fpsTarget = UiLabel(readout, "0", 30.0f, {0.6f, 1, 0.6f, 1});
  readout->SetActive(false);
}

}  // namespace scenes
