// Plays one effect each time the game shows its object: a countdown picture appearing, a
// coin's sparkle, a blast. Being there when the scene is made is not a showing.
#pragma once

#include <cstdint>

#include "engine/audio/clip.h"
#include "engine/core/component.h"

class PlayOnShow final : public engine::Behaviour<PlayOnShow> {
 public:
  void Awake() override;
  void OnEnable() override;

  engine::ClipPointer clip;  // the effect; unset plays nothing

 private:
  int64_t madeInFrame = -1;
};
