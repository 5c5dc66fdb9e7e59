// A sideways swipe across the car on show steps through the garage's cards, as a finger
// turns pages: a swipe to the left shows the next card, one to the right the previous one.
// A tap, or a mostly upward or downward stroke, does nothing.
#pragma once

#include "engine/core/component.h"
#include "game/progression/ui_event.h"

class CardSwipe final : public engine::Behaviour<CardSwipe> {
 public:
  void OnPointerUp(const engine::PointerEvent& event) override;

  engine::Handle<UIEvent> garage;  // the garage whose cards the swipe steps through
  float minWidthShare = 0.08f;     // shortest swipe, as a share of the screen width
};
