// A small state machine of clips for a car or an interface piece: named states, each
// playing one clip, moved between by Play and CrossFade or by transitions that wait for
// a trigger, a bool parameter or the end of the current clip.
//
// States live on layers. Layer 0 always exists; each further layer is a state machine of
// its own, sampled after the ones before it, so its clips override theirs on whatever they
// animate (a hand's fingers over its arm's swing). Parameters are shared by every layer.
//
// States and parameters answer to their names and to the numbers StringToHash gives for
// those names, so a component that sets a trigger every frame can work its number out once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/string_hash.h"

namespace engine {

enum class TransitionCondition {
  Trigger,    // the trigger parameter is set; taking the transition clears it
  BoolTrue,   // the bool parameter is true
  BoolFalse,  // the bool parameter is false
  ClipEnd,    // the current state has played its clip once through
};

struct AnimatorTransition {
  std::string from;  // the state it leaves, or "" for any state other than to
  std::string to;    // the state it enters
  TransitionCondition condition = TransitionCondition::Trigger;
  std::string parameter;     // the trigger or bool it waits for
  float fadeSeconds = 0.1f;  // cross-fade length; zero cuts
  int layer = 0;             // the layer whose states it moves between
  // From any state (from ""): also taken while already in `to`, entering it again. Without
  // it a trigger set for the state already shown stays set and pulls back later.
  bool canTransitionToSelf = false;
};

class Animator final : public Behaviour<Animator> {
 public:
  float speed = 1.0f;  // multiplies every state's play rate

  Animator();

  // A new layer on top of the others; returns its index.
  int AddLayer(std::string name);
  size_t layerCount() const { return layers_.size(); }
  const std::string& layerName(int layer) const;

  // The first state added to a layer is where that layer starts. Adding to a layer that
  // does not exist does nothing.
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1.0f,
                int layer = 0);
  void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

  // Enters the state from its start; false (and nothing changes) for unknown states and
  // layers.
  bool Play(std::string_view state, int layer = 0);
  bool Play(int stateHash, int layer = 0);
  bool CrossFade(std::string_view state, float seconds, int layer = 0);
  bool CrossFade(int stateHash, float seconds, int layer = 0);
  // As CrossFade, with the fade's length a fraction of the entered state's clip length.
  bool CrossFadeNormalized(std::string_view state, float fractionOfLength, int layer = 0);
  // The state the layer last entered, or "" before any.
  const std::string& currentStateName(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const;
  bool IsInState(int stateHash, int layer = 0) const;
  // Clip lengths played in the layer's current state since it was entered.
  float normalizedTime(int layer = 0) const;

  // A parameter set by its number alone is the same parameter as the one of its name.
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int hash, bool value) { Parameter(hash) = value; }
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int hash) const;
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int hash) { Parameter(hash) = true; }
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int hash) { Parameter(hash) = false; }

  void Start() override;
  void LateUpdate() override;

 private:
  struct HashedBool {
    int hash = 0;  // StringToHash of the parameter's name
    bool value = false;
  };
  struct Layer {
    std::string name;
    ClipPlayer player;
    int current = -1;  // the state last entered
  };
  bool& Parameter(int hash);
  int FindState(const Layer& layer, int stateHash) const;
  bool Holds(const AnimatorTransition& transition, const Layer& layer);
  void TakeTransitions(int layer);
  void Enter(Layer& layer, int state, float fadeSeconds);
  Layer* FindLayer(int layer);
  const Layer* FindLayer(int layer) const;

  std::vector<Layer> layers_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<HashedBool> parameters_;
};

}  // namespace engine
