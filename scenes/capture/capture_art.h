// The recording scene's interface pictures, painted once a run and kept (the interface holds
// plain pointers to them, so they outlive every scene).
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace scenes {

struct CaptureArt {
  std::shared_ptr<const engine::Texture> finger;        // the pointing hand
  std::shared_ptr<const engine::Texture> ripple;        // the ring spreading from the fingertip
  std::shared_ptr<const engine::Texture> joystickBase;
  std::shared_ptr<const engine::Texture> joystickKnob;
};

const CaptureArt& CaptureArtwork();

}  // namespace scenes
