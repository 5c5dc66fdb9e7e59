// A player of named clips on an object: the car's idle bob, a countdown picture's pop, a
// coin's spin. It samples after the game's Update, so clips override scripted poses only
// on the properties they animate.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"

namespace engine {

class Animation final : public Behaviour<Animation> {
 public:
  bool playAutomatically = true;  // plays defaultClip when the component starts
  std::string defaultClip;        // the first clip added, unless set
  float speed = 1.0f;             // multiplies every clip's play rate

  // Adds the clip under its own name (or the one given), replacing a clip of that name.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name);
  void AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }
  size_t clipCount() const { return player_.stateCount(); }

  // Plays the named clip alone from its start; false (and nothing changes) for unknown names.
  bool Play(std::string_view name);
  bool Play() { return Play(defaultClip); }
  // Fades the named clip in and the others out over seconds.
  bool CrossFade(std::string_view name, float seconds = 0.3f);
  void Stop() { player_.Stop(); }
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const { return player_.AnyPlaying(); }
  // The clip's play state (time, weight, speed), or null for unknown names.
  const AnimationState* GetState(std::string_view name) const;
  bool SetSpeed(std::string_view name, float clipSpeed);

  void Start() override;
  void LateUpdate() override;

 private:
  ClipPlayer player_;
};

}  // namespace engine
