// A small state machine of clips for a car or an interface piece: named states, each
// playing one clip, moved between by Play and CrossFade or by transitions that wait for
// a trigger, a bool parameter or the end of the current clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"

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
};

class Animator final : public Behaviour<Animator> {
 public:
  float speed = 1.0f;  // multiplies every state's play rate

  // The first state added is where the animator starts.
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1.0f);
  void AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

  // Enters the state from its start; false (and nothing changes) for unknown states.
  bool Play(std::string_view state);
  bool CrossFade(std::string_view state, float seconds);
  // The state last entered, or "" before any.
  const std::string& currentStateName() const;
  bool IsInState(std::string_view state) const { return current_ >= 0 && currentStateName() == state; }
  // Clip lengths played in the current state since it was entered.
  float normalizedTime() const;

  void SetBool(std::string_view name, bool value) { Parameter(name) = value; }
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name) { Parameter(name) = true; }
  void ResetTrigger(std::string_view name) { Parameter(name) = false; }

  void Start() override;
  void LateUpdate() override;

 private:
  struct NamedBool {
    std::string name;
    bool value = false;
  };
  bool& Parameter(std::string_view name);
  bool Holds(const AnimatorTransition& transition);
  void TakeTransitions();
  void Enter(int state, float fadeSeconds);

  ClipPlayer player_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<NamedBool> parameters_;
  int current_ = -1;
};

}  // namespace engine
