/*
 * Tweens each bar between its saved length and zero, with a separately drawn timing for each bar.
 */
#include "game/showroom/rect_mesh_anim.h"

#include "engine/core/game_object.h"

void RectMeshAnim::Start() {
  std::vector<RectMesh*> found;
  gameObject()->GetComponentsInChildren(found);
  rectMeshes.assign(found.begin(), found.end());
  lengths.clear();
  // Read before SetBeginState sets the bars to 0, or the forward play would have no length to grow
  // back to.
  for (RectMesh* bar : found) lengths.push_back(bar->m_Length);
  count = static_cast<int>(found.size());
  SetBeginState();
}

void RectMeshAnim::StartAnimation(bool forward) { forward ? PlayForwardAnimation() : PlayBackwardAnimation(); }

void RectMeshAnim::SetBeginState() {
  for (const auto& bar : rectMeshes)
    if (bar) bar->length(0.0f);
}

void RectMeshAnim::PlayForwardAnimation() { Play(true); }

void RectMeshAnim::PlayBackwardAnimation() { Play(false); }

void RectMeshAnim::Play(bool forward) {
  // The count stays 0 until Start has filled the lists, so a play requested earlier does nothing.
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(i);
    const Timing timing = DrawTiming();
    if (RectMesh* bar = rectMeshes[at].get()) bar->DoLength(forward ? lengths[at] : 0.0f, timing.duration, timing.delay);
  }
}
