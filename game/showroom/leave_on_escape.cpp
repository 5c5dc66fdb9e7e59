/*
 * Polls for Escape on each update and quits this object's own world.
 */
#include "game/showroom/leave_on_escape.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"

void LeaveOnEscape::Update() {
  if (engine::CurrentInput().GetKeyDown("Escape")) gameObject()->world().Quit();
}
