// What the garage's buy controls tell a player about the locked card on show: the buy
// button names the price and is greyed out while the money falls short, and the hint says
// how many coins are still missing, or that the car can be tried in a race before buying.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/progression/ui_event.h"

class PurchaseHint final : public engine::Behaviour<PurchaseHint> {
 public:
  void Update() override;

  engine::Handle<UIEvent> garage;            // whose card on show is offered
  engine::Handle<engine::UiButton> buyButton;  // greyed out while the money falls short
  engine::Handle<engine::UiText> buyCaption;   // "Buy for 300"
  engine::Handle<engine::UiText> hint;         // the coins still missing, or how to try the car

 private:
  // The price and the money last written, so texts change only when they do.
  float shownPrice_ = -1.0f;
  float shownShortfall_ = -1.0f;
};
