// What both finger overlays do each frame: put the finger picture under the pointer (the
// mouse, or the first finger on a touch screen) and tell a new hold and a release apart from
// the frames in between, so each hold plays its animations once.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/canvas.h"

enum class HoldChange { None, Pressed, Released };

// Moves `finger`, a child of `canvas`, under the pointer and writes the pointer's place in the
// canvas's local coordinates (from its centre) to `local`. Either missing: nothing moves.
void FollowPointer(engine::Transform* finger, const engine::Canvas* canvas, engine::Vector2& local);

// Whether this frame starts a hold or ends one, keeping `isHold` in step. A release with no
// hold before it (the overlay switched on while the button was up) is no change.
HoldChange TrackHold(bool& isHold);
