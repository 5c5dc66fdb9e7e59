/*
 * Moves a set of clip states through time and blends them into one pose. Play and CrossFade only
 * set times, weights and fade speeds; Advance then applies the fades, moves each playing state's
 * time, fires the events in the span it covered and samples the result through the shared targets.
 * A change counter ties these together: event callbacks may call back into the player, and Advance
 * gives up the frame when the counter has moved.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Passes of offset + k * period (k >= 0) that land in [from, to).
int PeriodicPasses(double offset, double period, double from, double to) {
  if (to <= from) return 0;
  // With offset 0.5, period 2 and the span [2, 5), first is 1 and end is 3, giving two passes, at
  // 2.5 and 4.5. A pass exactly at to is left for the next span, so adjoining spans neither miss
  // nor repeat it.
  const double first = std::max(0.0, std::ceil((from - offset) / period));
  const double end = std::ceil((to - offset) / period);
  return end > first ? static_cast<int>(end - first) : 0;
}

}  // namespace

float AnimationState::normalizedTime() const {
  const float clipLength = length();
  return clipLength > 0.0f ? static_cast<float>(time / clipLength) : 0.0f;
}

int EventPasses(WrapMode mode, float eventTime, float length, double from, double to) {
  // A clip without length has its events passed once, in the span that leaves time zero.
  if (!(length > 0.0f)) return from <= 0.0 && to > 0.0 ? 1 : 0;
  const double at = std::clamp(eventTime, 0.0f, length);
  switch (mode) {
    case WrapMode::Loop:
      return PeriodicPasses(at, length, from, to);
    case WrapMode::PingPong: {
      // A full cycle is there and back. In a 2 second clip an event at 0.5 is passed at 0.5 and
      // again at 3.5, then 4 seconds later each time.
      const int forward = PeriodicPasses(at, 2.0 * length, from, to);
      // The two ends are touched once per cycle, so adding the backward pass would count them
      // twice.
      if (at == 0.0 || at == length) return forward;
      return forward + PeriodicPasses(2.0 * length - at, 2.0 * length, from, to);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  const double start = std::min(from, static_cast<double>(length));
  const double end = std::min(to, static_cast<double>(length));
  // The span is half open, so an event right at the end needs this case. Going from 1.9 to 2.1 in
  // a 2 second clip passes it; the next span starts at 2 and does not.
  const bool reachedEnd = at == length && end == length && start < length;
  return at >= start && (at < end || reachedEnd) ? 1 : 0;
}

int ClipPlayer::Add(std::string name, std::shared_ptr<const AnimationClip> clip) {
  ++changes_;
  const int existing = Find(name);
  if (existing >= 0) {
    AnimationState& s = state(existing);
    s.clip = std::move(clip);
    s.playing = false;
    s.weight = 0.0f;
    // The slots match the old clip's curves, so they must be looked up again before sampling.
    s.bound = false;
    return existing;
  }
  AnimationState s;
  s.name = std::move(name);
  s.clip = std::move(clip);
  states_.push_back(std::move(s));
  return static_cast<int>(states_.size() - 1);
}

int ClipPlayer::Find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool ClipPlayer::AnyPlaying() const {
  for (const AnimationState& s : states_)
    if (s.playing) return true;
  return false;
}

void ClipPlayer::Bind(AnimationState& s, Transform& root) {
  if (s.bound) return;
  targets_.Bind(*s.clip, root, s.slots);
  s.bound = true;
}

void ClipPlayer::BindAll(Transform& root) {
  for (AnimationState& s : states_) Bind(s, root);
}

void ClipPlayer::Play(int index, Transform& root) {
  ++changes_;
  for (AnimationState& s : states_) {
    s.playing = false;
    s.weight = 0.0f;
    s.fadeSpeed = 0.0f;
  }
  AnimationState& s = state(index);
  Bind(s, root);
  s.time = 0.0;
  s.weight = 1.0f;
  s.playing = true;
}

void ClipPlayer::CrossFade(int index, float seconds, Transform& root) {
  if (!(seconds > 0.0f)) return Play(index, root);
  ++changes_;
  // A state at weight 0.6 fading over 0.3 seconds gets -2 per second. The entered state may be
  // caught here too, but its fade speed is set again below.
  for (AnimationState& s : states_)
    if (s.playing) s.fadeSpeed = -s.weight / seconds;
  AnimationState& s = state(index);
  Bind(s, root);
  // A state still fading out keeps its time and weight, so turning a fade around does not make the
  // pose jump.
  if (!s.playing) {
    s.time = 0.0;
    s.weight = 0.0f;
    s.playing = true;
  }
  s.fadeSpeed = (1.0f - s.weight) / seconds;
}

void ClipPlayer::Stop() {
  ++changes_;
  for (AnimationState& s : states_) {
    s.playing = false;
    s.weight = 0.0f;
    s.fadeSpeed = 0.0f;
  }
}

void ClipPlayer::Advance(Transform& root, float deltaTime) {
  if (!AnyPlaying()) return;
  deltaTime = std::max(0.0f, deltaTime);
  targets_.Refresh(root);
  for (size_t i = 0; i < states_.size(); ++i) {
    AnimationState& s = states_[i];
    if (!s.playing) continue;
    if (s.fadeSpeed != 0.0f) {
      // Clamping lands exactly on 0 or 1, which makes the equality tests below reliable.
      s.weight = std::clamp(s.weight + s.fadeSpeed * deltaTime, 0.0f, 1.0f);
      if (s.weight == 0.0f || s.weight == 1.0f) s.fadeSpeed = 0.0f;
      if (s.weight == 0.0f) {
        s.playing = false;
        continue;
      }
    }
    const double from = s.time;
    // Speed is held at zero or above so time never runs backwards, as the event spans require.
    s.time += static_cast<double>(deltaTime) * std::max(0.0f, s.speed);
    // A callback may have added a state and moved the vector, so s must not be touched after a
    // false result. No pose is written this frame.
    if (!FireEvents(static_cast<int>(i), from, s.time)) return;
  }
  Sample();
  // Once states stop only after sampling, because Sample skips stopped states and the last pose
  // would be lost.
  for (AnimationState& s : states_)
    if (s.playing && s.clip->wrapMode() == WrapMode::Once && s.time >= s.length()) s.playing = false;
}

bool ClipPlayer::FireEvents(int index, double from, double to) {
  // Holding the clip keeps its events alive even if a callback swaps the state's clip.
  const std::shared_ptr<const AnimationClip> clip = state(index).clip;
  const uint64_t changes = changes_;
  for (const ClipEvent& event : clip->events()) {
    const int passes = EventPasses(clip->wrapMode(), event.time, clip->length(), from, to);
    for (int pass = 0; pass < passes; ++pass) {
      // Checked before each pass, since an earlier callback may have destroyed the linked object.
      if (event.link.valid() && !ObjectRegistry::Resolve(event.link)) break;
      if (event.callback) event.callback();
      if (changes_ != changes) return false;
    }
  }
  return true;
}

void ClipPlayer::Sample() {
  targets_.BeginPose();
  for (const AnimationState& s : states_) {
    if (!s.playing || s.weight <= 0.0f) continue;
    const AnimationClip& clip = *s.clip;
    const float at = WrapClipTime(clip.wrapMode(), s.time, clip.length());
    const std::vector<ClipCurve>& curves = clip.curves();
    // Slots run parallel to the curves, which holds because Play and CrossFade bind a state before
    // it plays.
    for (size_t c = 0; c < curves.size(); ++c)
      targets_.Accumulate(curves[c], s.slots[c], curves[c].curve.Evaluate(at), s.weight);
  }
  targets_.Apply();
}

}  // namespace engine
