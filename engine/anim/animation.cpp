/*
 * Looks clips up by name in one player, which poses this object's transform; an unknown name
 * yields false or null and leaves playback as it was. Start binds the clips added so far, and
 * LateUpdate then moves the player on once a frame.
 */
#include "engine/anim/animation.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // Copied out first, because the move in the call below may empty clip before its name is read.
  std::string name = clip->name();
  AddClip(std::move(clip), std::move(name));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  // The first clip added becomes the default unless one is already set; this must precede the move
  // of name.
  if (defaultClip.empty()) defaultClip = name;
  player_.Add(std::move(name), std::move(clip));
}

bool Animation::Play(std::string_view name) {
  const int index = player_.Find(name);
  if (index < 0) return false;
  player_.Play(index, transform());
  return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
  const int index = player_.Find(name);
  if (index < 0) return false;
  player_.CrossFade(index, seconds, transform());
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  const int index = player_.Find(name);
  return index >= 0 && player_.IsPlaying(index);
}

const AnimationState* Animation::GetState(std::string_view name) const {
  const int index = player_.Find(name);
  return index >= 0 ? &player_.state(index) : nullptr;
}

bool Animation::SetSpeed(std::string_view name, float clipSpeed) {
  const int index = player_.Find(name);
  if (index < 0) return false;
  player_.state(index).speed = clipSpeed;
  return true;
}

// Clips first played mid-race (top speed, a loss) then allocate nothing.
void Animation::Start() {
  player_.BindAll(transform());
  // A clip already playing by now is not replaced by the automatic one.
  if (playAutomatically && !player_.AnyPlaying()) Play();
}

void Animation::LateUpdate() {
  // With speed 2, a 0.02 s frame advances the player by 0.04 s.
  player_.Advance(transform(), gameObject()->world().time().deltaTime * speed);
}

}  // namespace engine
