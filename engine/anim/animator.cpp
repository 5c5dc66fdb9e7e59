/*
 * Runs a state machine whose states are entries in a ClipPlayer, with current_ as the index of the
 * one last entered. Play, CrossFade, Start and transitions go through Enter. LateUpdate takes a
 * transition before it advances the player, so a new state can be posed in the frame that enters
 * it. Triggers and bools share one table of parameters.
 */
#include "engine/anim/animator.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
  if (!clip) return;
  const int index = player_.Add(std::move(name), std::move(clip));
  player_.state(index).speed = stateSpeed;
  // Replacing a clip stops its state in the player, so no state is current and transitions wait
  // until one is entered again.
  if (index == current_) current_ = -1;
}

bool Animator::Play(std::string_view state) {
  const int index = player_.Find(state);
  if (index < 0) return false;
  Enter(index, 0.0f);
  return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
  const int index = player_.Find(state);
  if (index < 0) return false;
  Enter(index, seconds);
  return true;
}

void Animator::Enter(int state, float fadeSeconds) {
  current_ = state;
  if (fadeSeconds > 0.0f) {
    player_.CrossFade(state, fadeSeconds, transform());
  } else {
    player_.Play(state, transform());
  }
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ >= 0 ? player_.state(current_).name : none;
}

float Animator::normalizedTime() const { return current_ >= 0 ? player_.state(current_).normalizedTime() : 0.0f; }

bool Animator::GetBool(std::string_view name) const {
  for (const NamedBool& p : parameters_)
    if (p.name == name) return p.value;
  return false;
}

// Makes an unknown parameter as false. The reference points into a vector, so use it before
// another parameter is added.
bool& Animator::Parameter(std::string_view name) {
  for (NamedBool& p : parameters_)
    if (p.name == name) return p.value;
  parameters_.push_back({std::string(name), false});
  return parameters_.back().value;
}

bool Animator::Holds(const AnimatorTransition& transition) {
  switch (transition.condition) {
    case TransitionCondition::Trigger:
      if (!GetBool(transition.parameter)) return false;
      Parameter(transition.parameter) = false;
      return true;
    case TransitionCondition::BoolTrue:
      return GetBool(transition.parameter);
    case TransitionCondition::BoolFalse:
      return !GetBool(transition.parameter);
    case TransitionCondition::ClipEnd:
      // State time is not wrapped and stays put after a Once clip stops, so this keeps holding
      // past the end. A clip of zero length reports 0 and never satisfies it.
      return normalizedTime() >= 1.0f;
  }
  return false;
}

// One transition a frame at most, so that two transitions that point at each other
// cannot flip the state back and forth within a frame.
void Animator::TakeTransitions() {
  if (current_ < 0) return;
  const std::string& current = currentStateName();
  for (const AnimatorTransition& transition : transitions_) {
    // An empty from skips the target's own state, which would otherwise restart itself for as long
    // as the condition held.
    const bool leavesHere = transition.from.empty() ? transition.to != current : transition.from == current;
    if (!leavesHere) continue;
    const int target = player_.Find(transition.to);
    // The target is checked before Holds, because Holds clears a trigger and an unknown state
    // would use it up for nothing.
    if (target < 0 || !Holds(transition)) continue;
    Enter(target, transition.fadeSeconds);
    return;
  }
}

void Animator::Start() {
  // A state entered before Start is kept.
  if (current_ < 0 && player_.stateCount() > 0) Enter(0, 0.0f);
}

void Animator::LateUpdate() {
  TakeTransitions();
  player_.Advance(transform(), gameObject()->world().time().deltaTime * speed);
}

}  // namespace engine
