// Names the parts of the car that carry a label in the exploded view: each is called
// "Billboard_" and its label ("Billboard_Seats" is labelled Seats).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class BillBoardEngine final : public engine::Behaviour<BillBoardEngine> {
 public:
  std::vector<engine::Handle<engine::Transform>> billBoardTfs;  // the labelled parts

  void Start() override;
};
