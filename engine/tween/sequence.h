// A timeline for interface animations: tweens one after another or side by side, pauses
// and callbacks at given times, with one start and one completion for the whole.
//   Tweens::NewSequence()
//       .Append(Tweens::Scale(&panel, glm::vec3(1.0f), 0.2f))
//       .Join(Tweens::To(getAlpha, setAlpha, 1.0f, 0.2f, group))
//       .AppendInterval(0.5f)
//       .AppendCallback([this] { ShowReward(); })
//       .SetLink(this);
// Build it in one go, in the frame it is made: children are placed when added, and only
// tweens that have not started yet can be added. A child reads its start value when its
// time comes, so each step starts where the one before left off. Killing the sequence ends
// its children; a child whose target dies stops alone and the rest play on. Children keep
// the sequence's time (its SetUpdate), not their own; a sequence does not loop.
#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween_types.h"

namespace engine {

class TweenSystem;

class Sequence {
 public:
  Sequence() = default;
  Sequence(TweenSystem* system, TweenHandle handle) : system_(system), handle_(handle) {}

  // Starts tween when everything appended so far has ended.
  Sequence& Append(TweenHandle tween);
  // Starts tween together with the tween appended or joined last.
  Sequence& Join(TweenHandle tween);
  // Starts tween at seconds from the sequence's start, leaving the end of the line as it is.
  Sequence& Insert(float seconds, TweenHandle tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(TweenCallback callback);

  Sequence& SetDelay(float seconds);
  Sequence& OnStart(TweenCallback callback);
  Sequence& OnComplete(TweenCallback callback);
  // Ends the sequence and all its children silently when link is destroyed.
  Sequence& SetLink(const Object* link);
  Sequence& SetUpdate(bool unscaledTime);

  TweenHandle handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }
  // Seconds from the sequence's start to the end of what has been appended.
  float cursor() const { return cursor_; }

 private:
  void Place(TweenHandle tween, float startTime);

  TweenSystem* system_ = nullptr;
  TweenHandle handle_;
  float cursor_ = 0.0f;     // where the next Append starts
  float lastStart_ = 0.0f;  // where the last Append or Join started
};

}  // namespace engine
