/*
 * Works out a start time for each tween and hands both to the tween system. cursor_ is where the
 * next Append begins, and lastStart_ is the start that Join reuses. Settings go through a
 * temporary Tween on the sequence's own handle.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/tween/tween_system.h"

namespace engine {

void Sequence::Place(TweenHandle tween, float startTime) {
  if (system_) system_->AddToSequence(handle_, tween, startTime);
}

Sequence& Sequence::Append(TweenHandle tween) {
  // An inactive tween leaves both times untouched, so it makes no gap.
  if (!system_ || !system_->IsActive(tween)) return *this;
  lastStart_ = cursor_;
  cursor_ += system_->Length(tween);
  Place(tween, lastStart_);
  return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
  if (!system_ || !system_->IsActive(tween)) return *this;
  // After Append of 2 seconds at 0, Join of 3 also starts at 0 and moves cursor_ to 3; a shorter
  // one leaves it at 2.
  cursor_ = std::max(cursor_, lastStart_ + system_->Length(tween));
  Place(tween, lastStart_);
  return *this;
}

// cursor_ stays put, so later appends ignore inserted tweens.
Sequence& Sequence::Insert(float seconds, TweenHandle tween) {
  Place(tween, seconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (system_ && seconds > 0.0f) {
    // A Join after an interval starts together with the interval, not after it.
    lastStart_ = cursor_;
    cursor_ += seconds;
    Place(system_->Interval(seconds), lastStart_);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  // A zero-length interval carries the callback; lastStart_ is unchanged, so a following Join
  // still pairs with the step before.
  if (system_) Place(system_->Interval(0.0f).OnComplete(std::move(callback)), cursor_);
  return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
  Tween(system_, handle_).SetDelay(seconds);
  return *this;
}

Sequence& Sequence::OnStart(TweenCallback callback) {
  Tween(system_, handle_).OnStart(std::move(callback));
  return *this;
}

Sequence& Sequence::OnComplete(TweenCallback callback) {
  Tween(system_, handle_).OnComplete(std::move(callback));
  return *this;
}

Sequence& Sequence::SetLink(const Object* link) {
  Tween(system_, handle_).SetLink(link);
  return *this;
}

Sequence& Sequence::SetUpdate(bool unscaledTime) {
  Tween(system_, handle_).SetUpdate(unscaledTime);
  return *this;
}

}  // namespace engine
