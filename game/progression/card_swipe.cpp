/*
 * Measures a stroke from press to release and turns it into at most one card step.
 */
#include "game/progression/card_swipe.h"

#include <cmath>

#include "engine/input/input_system.h"
#include "engine/ui/pointer_event.h"

void CardSwipe::OnPointerUp(const engine::PointerEvent& event) {
  UIEvent* shown = garage.get();
  if (!shown) return;
  const float sideways = event.position.x - event.pressPosition.x;
  const float upwards = event.position.y - event.pressPosition.y;
  const float shortest = minWidthShare * static_cast<float>(engine::CurrentInput().screenWidth());
  // With a share of 0.08, a screen 1000 pixels wide needs about 80 pixels sideways; an exact
  // diagonal still counts.
  if (std::fabs(sideways) < shortest || std::fabs(sideways) < std::fabs(upwards)) return;
  if (sideways < 0.0f) {
    shown->LeftSwitch();
  } else {
    shown->RightSwitch();
  }
}
