// The gesture hand of the recording scene, ours and made of blocks like the cars: a forearm,
// a palm and five fingers of jointed segments, with an animator whose states are the twenty
// gestures ("Idle", "Point", "ThumbUp" ...). Setting the trigger of a gesture's name eases
// the hand into it from whatever pose it holds.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace scenes {

// Builds "Hand" under `parent`, palm towards -z and fingers up, about 3.4 units tall; the
// animator sits on "Hand" itself and starts in "Idle".
engine::GameObject* BuildGestureHand(engine::Transform* parent, std::shared_ptr<engine::Material> material);

}  // namespace scenes
