/*
 * Turns a list of part transforms into labels and keeps them on screen, driven from outside by two
 * static events. SetBillBoardTarget sizes every per-label array alike, so index j means the same
 * part in all of them. While showing, Update projects each part into reference pixels, and Spread
 * then shifts the tabs using those same points. The arrays must stay the same length, since the
 * loops index one by the size of another.
 */
#include "game/showroom/bill_board.h"

#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera_component.h"
#include "engine/render/screen.h"
#include "game/showroom/event_center.h"
#include "game/showroom/global.h"
#include "game/showroom/label_spread.h"
#include "game/showroom/screen_resize.h"

namespace {

using Labels = EventCenter::BillBoardEvent;

// Built afresh from the same method and owner on each call, so the callback OnDestroy subtracts
// matches the one Awake added.
Labels::ShowBillBoardHandler::Callback ShowCallback(BillBoard* owner) {
  return Labels::ShowBillBoardHandler::Callback::Of<&BillBoard::ShowBillBoard>(owner);
}
Labels::SetBillBoardTargetHandler::Callback TargetCallback(BillBoard* owner) {
  return Labels::SetBillBoardTargetHandler::Callback::Of<&BillBoard::SetBillBoardTarget>(owner);
}

// The part's name with every "Billboard_" taken out, in one pass along the name.
std::string LabelText(const std::string& name) {
  static const std::string kMarker = "Billboard_";
  std::string text;
  size_t from = 0;
  // For "Billboard_Seats" the marker is at 0, so nothing is copied, from becomes 10 and the tail
  // "Seats" is appended after the loop. A name without the marker is copied whole by that last
  // append.
  for (size_t at = name.find(kMarker); at != std::string::npos; at = name.find(kMarker, from)) {
    text.append(name, from, at - from);
    from = at + kMarker.size();
  }
  return text.append(name, from, std::string::npos);
}

}  // namespace

void BillBoard::Awake() {
  cacheTransform = &transform();
  // Made before any component starts, so the labelled parts raised on start reach it.
  Labels::ShowBillBoardEvent = Labels::ShowBillBoardEvent + ShowCallback(this);
  Labels::SetBillBoardTargetEvent = Labels::SetBillBoardTargetEvent + TargetCallback(this);
}

void BillBoard::OnDestroy() {
  Labels::ShowBillBoardEvent = Labels::ShowBillBoardEvent - ShowCallback(this);
  Labels::SetBillBoardTargetEvent = Labels::SetBillBoardTargetEvent - TargetCallback(this);
}

void BillBoard::SetBillBoardTarget(const std::vector<engine::Handle<engine::Transform>>& targettfs) {
  targetTfs = targettfs;
  count = static_cast<int>(targetTfs.size());
  billBoardItems.assign(targetTfs.size(), {});
  points_.assign(targetTfs.size(), glm::vec2(0.0f));
  order_.assign(targetTfs.size(), 0);
  offsets_.assign(targetTfs.size(), glm::vec2(0.0f));
  lifts_.assign(targetTfs.size(), 0.0f);
  // Without a template the list still holds one null label per part, which the later loops skip.
  if (!itemObject) return;
  for (size_t j = 0; j < targetTfs.size(); ++j) {
    engine::GameObject* copy = gameObject()->world().Instantiate(itemObject.get());
    auto* item = copy->GetComponent<BillBoardItem>();
    billBoardItems[j] = item;
    if (item && item->uiText && targetTfs[j]) item->uiText->text = LabelText(targetTfs[j]->gameObject()->name());
    copy->transform().SetParent(cacheTransform.get(), true);
    // Set after parenting, so the label ends at scale 1 relative to its container whatever the
    // parenting did to it.
    copy->transform().SetLocalScale(engine::Vector3(1.0f));
  }
}

void BillBoard::ShowBillBoard(bool show) {
  showBillBoard = show;
  // Makes the next Spread write its lifts directly instead of easing from those of the previous
  // showing.
  liftsTaken_ = false;
  for (auto& item : billBoardItems)
    if (item) item->TweenAnim(show);
}

void BillBoard::Update() {
  if (showBillBoard) SetPosition();
}

void BillBoard::SetPosition() {
  const engine::Camera* camera = Global::Instance ? Global::Instance->mainCamera.get() : nullptr;
  // Spread uses ScreenResize::Instance without a check of its own, so this return has to come
  // before it.
  if (!camera || !ScreenResize::Instance) return;
  const glm::vec2 screen(engine::Screen::size());
  // Screen pixels are rescaled to this size: with a screen 2160 wide and a working width of 1080,
  // x = 540 becomes 270.
  const glm::vec2 working(ScreenResize::Instance->activeWidth(), ScreenResize::Instance->activeHeight());
  for (size_t j = 0; j < targetTfs.size(); ++j) {
    if (!targetTfs[j] || !billBoardItems[j]) continue;
    const glm::vec3 point = camera->WorldToScreenPoint(targetTfs[j]->position());
    // Parts behind the camera are placed all the same: the labels only show in the exploded
    // view, which the camera always faces.
    points_[j] = {point.x / screen.x * working.x, point.y / screen.y * working.y};
    billBoardItems[j]->SetPosition({points_[j].x, points_[j].y, 0.0f});
  }
  Spread();
}

void BillBoard::Spread() {
  constexpr float kGap = 6.0f;  // reference pixels between two tabs, so they read as two
  // The first label's tab size stands for all of them, as they are copies of one template. With no
  // labels or no tab, nothing is moved.
  const BillBoardItem* first = billBoardItems.empty() ? nullptr : billBoardItems.front().get();
  if (!first || !first->tag) return;
  SpreadLabels(points_, static_cast<float>(ScreenResize::Instance->activeWidth()), first->tag->sizeDelta, kGap,
               order_, offsets_);
  for (size_t j = 0; j < billBoardItems.size(); ++j) {
    // Only the lift is eased; the sideways slide is applied in full each frame.
    lifts_[j] = liftsTaken_ ? EaseLift(lifts_[j], offsets_[j].y, engine::Time::deltaTime()) : offsets_[j].y;
    if (billBoardItems[j]) billBoardItems[j]->MoveTab({offsets_[j].x, lifts_[j]});
  }
  liftsTaken_ = true;
}
