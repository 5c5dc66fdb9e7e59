/*
 * Scales each caption between zero and its saved size, with a separately drawn timing for each
 * caption.
 */
#include "game/showroom/text_mesh_anim.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/world_text.h"

void TextMeshAnim::Start() {
  std::vector<engine::WorldText*> found;
  gameObject()->GetComponentsInChildren(found);
  textTf.clear();
  scales.clear();
  for (engine::WorldText* caption : found) {
    textTf.emplace_back(&caption->transform());
    // Saved before SetBeginState scales the captions to zero; without it the forward play would
    // have no size to return to.
    scales.push_back(caption->transform().localScale());
  }
  count = static_cast<int>(found.size());
  SetBeginState();
}

void TextMeshAnim::StartAnimation(bool forward) { forward ? PlayForward() : PlayBackward(); }

void TextMeshAnim::SetBeginState() {
  for (const auto& caption : textTf)
    if (caption) caption->SetLocalScale(engine::Vector3(0.0f));
}

void TextMeshAnim::PlayForward() { Play(true); }

void TextMeshAnim::PlayBackward() { Play(false); }

void TextMeshAnim::Play(bool forward) {
  // The entries of textTf and scales at one index belong to the same caption, so the two lists
  // must keep the same order and length.
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(i);
    const Timing timing = DrawTiming();
    if (engine::Transform* caption = textTf[at].get())
      engine::Tweens::Scale(caption, forward ? scales[at] : engine::Vector3(0.0f), timing.duration)
          .SetDelay(timing.delay);
  }
}
