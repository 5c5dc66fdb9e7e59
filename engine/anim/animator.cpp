/*
 * Turns requests to enter a state, by name, by hash or through a transition, into Play and
 * CrossFade calls on the ClipPlayer of one layer. Each layer remembers the index of the state it
 * last entered, and Enter is where that index moves to a new state. Start binds the clips and
 * gives idle layers their first state. After that, LateUpdate tests each layer's transitions and
 * then advances its player. Transitions and parameters sit in single lists that all layers read.
 */
#include "engine/anim/animator.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Animator::Animator() { layers_.push_back({"Base Layer", {}, -1}); }

int Animator::AddLayer(std::string name) {
  layers_.push_back({std::move(name), {}, -1});
  return static_cast<int>(layers_.size()) - 1;
}

const std::string& Animator::layerName(int layer) const {
  // The function returns a reference, so an unknown layer needs an empty string that outlives the
  // call.
  static const std::string none;
  const Layer* found = FindLayer(layer);
  return found ? found->name : none;
}

Animator::Layer* Animator::FindLayer(int layer) {
  return layer >= 0 && static_cast<size_t>(layer) < layers_.size() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

const Animator::Layer* Animator::FindLayer(int layer) const {
  return layer >= 0 && static_cast<size_t>(layer) < layers_.size() ? &layers_[static_cast<size_t>(layer)] : nullptr;
}

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed, int layer) {
  Layer* target = FindLayer(layer);
  // A null clip is refused here because the player reads the clip of its states without checking
  // it.
  if (!clip || !target) return;
  const int index = target->player.Add(std::move(name), std::move(clip));
  target->player.state(index).speed = stateSpeed;
  // Add reuses the index when the name exists and stops that state. If it was the current one, the
  // layer counts as having no state, and its transitions rest until something enters a state
  // again.
  if (index == target->current) target->current = -1;
}

bool Animator::Play(std::string_view state, int layer) { return CrossFade(state, 0.0f, layer); }

bool Animator::CrossFade(std::string_view state, float seconds, int layer) {
  Layer* target = FindLayer(layer);
  const int index = target ? target->player.Find(state) : -1;
  if (index < 0) return false;
  Enter(*target, index, seconds);
  return true;
}

// Hashes the state names in order on each call, so if two names share a hash the state added first
// wins.
int Animator::FindState(const Layer& layer, int stateHash) const {
  for (size_t i = 0; i < layer.player.stateCount(); ++i)
    if (StringToHash(layer.player.state(static_cast<int>(i)).name) == stateHash) return static_cast<int>(i);
  return -1;
}

bool Animator::Play(int stateHash, int layer) { return CrossFade(stateHash, 0.0f, layer); }

bool Animator::CrossFade(int stateHash, float seconds, int layer) {
  Layer* target = FindLayer(layer);
  const int index = target ? FindState(*target, stateHash) : -1;
  if (index < 0) return false;
  Enter(*target, index, seconds);
  return true;
}

bool Animator::CrossFadeNormalized(std::string_view state, float fractionOfLength, int layer) {
  Layer* target = FindLayer(layer);
  const int index = target ? target->player.Find(state) : -1;
  if (index < 0) return false;
  // A fraction of 0.25 on a 2 second clip fades for 0.5 seconds. The state's speed plays no part,
  // and a length of zero gives a cut.
  Enter(*target, index, fractionOfLength * target->player.state(index).length());
  return true;
}

void Animator::Enter(Layer& layer, int state, float fadeSeconds) {
  layer.current = state;
  // A cut restarts the state, while a fade into a state that is still playing carries on from its
  // present time and weight.
  if (fadeSeconds > 0.0f) {
    layer.player.CrossFade(state, fadeSeconds, transform());
  } else {
    layer.player.Play(state, transform());
  }
}

const std::string& Animator::currentStateName(int layer) const {
  static const std::string none;
  const Layer* found = FindLayer(layer);
  return found && found->current >= 0 ? found->player.state(found->current).name : none;
}

bool Animator::IsInState(std::string_view state, int layer) const {
  const Layer* found = FindLayer(layer);
  // With no state entered currentStateName gives "", so the index test keeps an empty name from
  // matching.
  return found && found->current >= 0 && currentStateName(layer) == state;
}

bool Animator::IsInState(int stateHash, int layer) const {
  const Layer* found = FindLayer(layer);
  return found && found->current >= 0 && StringToHash(currentStateName(layer)) == stateHash;
}

float Animator::normalizedTime(int layer) const {
  const Layer* found = FindLayer(layer);
  // The state's time is not wrapped, so a looping clip reads 2.5 halfway through its third pass.
  return found && found->current >= 0 ? found->player.state(found->current).normalizedTime() : 0.0f;
}

bool Animator::GetBool(int hash) const {
  for (const HashedBool& p : parameters_)
    if (p.hash == hash) return p.value;
  // A parameter that was never set reads as false and is not created, so a BoolFalse transition on
  // it holds from the start.
  return false;
}

bool& Animator::Parameter(int hash) {
  for (HashedBool& p : parameters_)
    if (p.hash == hash) return p.value;
  // Adding may move the other parameters in memory, so use the returned reference at once and do
  // not keep it.
  parameters_.push_back({hash, false});
  return parameters_.back().value;
}

// Testing a trigger also clears it, so call this last, when nothing else can stop the transition.
// Parameters are shared, so a trigger used by one layer is already gone when later layers look.
bool Animator::Holds(const AnimatorTransition& transition, const Layer& layer) {
  switch (transition.condition) {
    case TransitionCondition::Trigger:
      if (!GetBool(transition.parameter)) return false;
      ResetTrigger(transition.parameter);
      return true;
    case TransitionCondition::BoolTrue:
      return GetBool(transition.parameter);
    case TransitionCondition::BoolFalse:
      return !GetBool(transition.parameter);
    case TransitionCondition::ClipEnd:
      // A Once clip keeps its time after it stops, so this still holds on later frames. A clip of
      // zero length reads 0 and does not meet it.
      return layer.current >= 0 && layer.player.state(layer.current).normalizedTime() >= 1.0f;
  }
  return false;
}

// One transition a frame at most on each layer, so that two transitions that point at
// each other cannot flip the state back and forth within a frame.
void Animator::TakeTransitions(int layerIndex) {
  Layer& layer = layers_[static_cast<size_t>(layerIndex)];
  // Even transitions from any state wait until the layer has entered one.
  if (layer.current < 0) return;
  const std::string& current = currentStateName(layerIndex);
  for (const AnimatorTransition& transition : transitions_) {
    if (transition.layer != layerIndex) continue;
    const bool leavesHere =
        transition.from.empty() ? transition.to != current || transition.canTransitionToSelf : transition.from == current;
    if (!leavesHere) continue;
    const int target = layer.player.Find(transition.to);
    // The target is looked up before Holds, so a transition to an unknown state does not use up
    // its trigger. The first transition in the list that passes wins, which makes the order of
    // adding the priority.
    if (target < 0 || !Holds(transition, layer)) continue;
    Enter(layer, target, transition.fadeSeconds);
    return;
  }
}

void Animator::Start() {
  for (Layer& layer : layers_) layer.player.BindAll(transform());
  // A state entered before Start is kept; otherwise the layer cuts to index 0, the first state
  // added.
  for (Layer& layer : layers_)
    if (layer.current < 0 && layer.player.stateCount() > 0) Enter(layer, 0, 0.0f);
}

// Layers are sampled in order, so a later layer's pose is written over an earlier one's.
void Animator::LateUpdate() {
  const float step = gameObject()->world().time().deltaTime * speed;
  for (size_t i = 0; i < layers_.size(); ++i) {
    // Transitions come before Advance so that a newly entered state is sampled in the same frame.
    // A clip end reached in this Advance is therefore noticed on the next frame.
    TakeTransitions(static_cast<int>(i));
    layers_[i].player.Advance(transform(), step);
  }
}

}  // namespace engine
