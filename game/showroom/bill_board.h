// The exploded view's part labels: one copy of the template per labelled part, named after
// the part, and each placed every frame where its part shows on screen while the labels are
// shown. Lives on a container in the interface whose corner is the screen's bottom left.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/showroom/bill_board_item.h"

class BillBoard final : public engine::Behaviour<BillBoard> {
 public:
  engine::Handle<engine::Transform> cacheTransform;         // its own: the parent of every label
  std::vector<engine::Handle<engine::Transform>> targetTfs;  // the labelled parts, as received
  std::vector<engine::Handle<BillBoardItem>> billBoardItems;  // one label per part, same order
  engine::Handle<engine::GameObject> itemObject;            // the label template
  int count = 0;
  bool showBillBoard = false;  // labels are shown and follow their parts

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void SetBillBoardTarget(const std::vector<engine::Handle<engine::Transform>>& targettfs);
  void ShowBillBoard(bool show);
  void SetPosition();
};
