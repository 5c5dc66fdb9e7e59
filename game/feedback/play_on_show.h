// Plays one effect each time its object is shown: a countdown picture appearing, a coin's
// sparkle, a blast. Scenes put it on objects that the game switches on at the moment.
#pragma once

#include "engine/audio/clip.h"
#include "engine/core/component.h"

class PlayOnShow final : public engine::Behaviour<PlayOnShow> {
 public:
  void OnEnable() override;

  engine::ClipPointer clip;  // the effect; unset plays nothing
};
