#include "game/showroom/bill_board_item.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"

namespace {

engine::Tween Fade(engine::AlphaGroup* group, float to, float duration) {
  return engine::Tweens::To([group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, to,
                            duration, group);
}

// Interface objects are placed by their rects; the sliding part keeps its x.
engine::Tween SlideY(engine::Transform* part, float to, float duration) {
  auto* rect = part->gameObject()->GetComponent<engine::UiRect>();
  if (!rect) return {};
  return engine::Tweens::To([rect] { return rect->anchoredPosition.y; },
                            [rect](float y) { rect->anchoredPosition.y = y; }, to, duration, rect);
}

}  // namespace

void BillBoardItem::Start() {
  if (!hidden_) Hide();
}

// Also run by the first show: a label copied from a template that was never shown is only
// started once it is switched on, and its start must not hide it again then.
void BillBoardItem::Hide() {
  hidden_ = true;
  if (!cacheTransform) cacheTransform = &transform();
  if (!rearrangeTransform && transform().childCount() > 0) rearrangeTransform = transform().GetChild(0);
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  if (rearrangeTransform)
    if (auto* rect = rearrangeTransform->gameObject()->GetComponent<engine::UiRect>())
      rect->anchoredPosition = {0.0f, locakPositionY};
  gameObject()->SetActive(false);
}

void BillBoardItem::TweenAnim(bool forward) {
  if (!hidden_) Hide();
  const float delay = engine::Random::Range(0.0f, delayRange);
  if (forward) gameObject()->SetActive(true);
  if (canvasGroup) {
    engine::Tween fade = Fade(canvasGroup.get(), forward ? 1.0f : 0.0f, duration).SetDelay(delay);
    if (!forward) fade.SetLink(this).OnComplete([this] { gameObject()->SetActive(false); });
  }
  if (rearrangeTransform) SlideY(rearrangeTransform.get(), forward ? 0.0f : locakPositionY, duration).SetDelay(delay);
}

void BillBoardItem::SetPosition(const engine::Vector3& position) {
  if (!cacheTransform) return;
  if (auto* rect = cacheTransform->gameObject()->GetComponent<engine::UiRect>())
    rect->anchoredPosition = {position.x, position.y};
}

void BillBoardItem::MoveTab(glm::vec2 offset) {
  const glm::vec2 by = offset - offset_;
  if (by == glm::vec2(0.0f)) return;
  offset_ = offset;
  if (tag) tag->anchoredPosition += by;
  if (!leader) return;
  // The stem's bottom stays on the point: it grows by the rise, its middle rising half as far.
  leader->sizeDelta.y += by.y;
  leader->anchoredPosition.y += by.y * 0.5f;
}
