// One card of the garage: whether its car may race, what it costs, and the car that races.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class CarInfo final : public engine::Behaviour<CarInfo> {
 public:
  bool UnLock = false;                           // bought (or given): marked on the garage's start and when bought
  float costValue = 0.0f;                        // the price in money
  engine::Handle<engine::GameObject> carTemplate;  // the car the race builds when this card is played
};
