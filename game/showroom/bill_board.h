// The exploded view's part labels: one copy of the template per labelled part, named after
// the part, and each placed every frame where its part shows on screen while the labels are
// shown. Lives on a container in the interface whose corner is the screen's bottom left.
// Labels whose tabs would cover each other have the upper ones' tabs lifted clear, gliding
// there as the camera turns, and a tab the screen's edge would cut is slid in.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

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

 private:
  // Slides in the tabs of labels near the screen's edge and lifts those of labels that crowd
  // together, so that each name can be read.
  void Spread();

  // Room for the spreading, made once with the labels so that a frame allocates nothing.
  std::vector<glm::vec2> points_;
  std::vector<int> order_;
  std::vector<glm::vec2> offsets_;
  // Each tab's lift as shown, easing towards the one the spreading gives; labels that have
  // just been shown take theirs at once.
  std::vector<float> lifts_;
  bool liftsTaken_ = false;
};
