// Escape leaves the showroom: it opens nothing else of the game, so the program ends, as
// closing the window does.
#pragma once

#include "engine/core/component.h"

class LeaveOnEscape final : public engine::Behaviour<LeaveOnEscape> {
 public:
  void Update() override;
};
