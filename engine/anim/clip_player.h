// The engine behind Animation and Animator: named states that each play a clip, cross
// fades between them, clip events, and the blended pose written onto the object tree.
//
// - Time is game seconds handed in by the owner, so the frame rate does not change where
//   a clip is; the owner applies the time scale by passing Time's scaled duration.
// - An event fires once each time the play head passes it (once per loop), and never
//   when its link is destroyed. A callback may play, fade or stop: the player then leaves
//   the rest of the frame to the next one instead of walking states that changed.
// - Advancing allocates nothing once each clip has been bound: by BindAll or a first play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_targets.h"

namespace engine {

struct AnimationState {
  std::string name;                           // what Play and CrossFade call it
  std::shared_ptr<const AnimationClip> clip;  // shared by every object that plays it
  double time = 0.0;                          // seconds since the last restart, before wrapping
  float speed = 1.0f;                         // play rate of this state; below zero reads as zero
  float weight = 0.0f;                        // share of the pose, 0..1
  float fadeSpeed = 0.0f;                     // weight change per second while fading
  bool playing = false;
  bool bound = false;              // slots hold this clip's targets
  std::vector<CurveSlot> slots;    // one per curve of the clip

  float length() const { return clip->length(); }
  // How many clip lengths have been played since the restart.
  float normalizedTime() const;
};

class ClipPlayer {
 public:
  // Adds a state, or gives the state of that name a new clip (and stops it). Returns its index.
  int Add(std::string name, std::shared_ptr<const AnimationClip> clip);
  // The state's index, or -1.
  int Find(std::string_view name) const;
  const AnimationState& state(int index) const { return states_[static_cast<size_t>(index)]; }
  AnimationState& state(int index) { return states_[static_cast<size_t>(index)]; }
  size_t stateCount() const { return states_.size(); }

  // Plays the state alone from its start.
  void Play(int index, Transform& root);
  // Fades the state in (from its start unless it is playing) and the others out over seconds.
  void CrossFade(int index, float seconds, Transform& root);
  // Stops every state; the pose stays as it was last written.
  void Stop();
  bool IsPlaying(int index) const { return state(index).playing; }
  bool AnyPlaying() const;
  // Finds every state's targets now, so that no later first play allocates.
  void BindAll(Transform& root);

  // Moves the playing states on by deltaTime seconds, runs their events and writes the pose.
  void Advance(Transform& root, float deltaTime);

 private:
  void Bind(AnimationState& state, Transform& root);
  bool FireEvents(int index, double from, double to);
  void Sample();

  std::vector<AnimationState> states_;
  AnimationTargets targets_;
  uint64_t changes_ = 0;  // grows with every Play, CrossFade, Stop and Add
};

// How many times an event at eventTime is passed while a clip's unwrapped time runs over
// [from, to); a clip that does not repeat counts its end as passed when to reaches it.
int EventPasses(WrapMode mode, float eventTime, float length, double from, double to);

}  // namespace engine
