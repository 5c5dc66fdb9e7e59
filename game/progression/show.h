// Showing or hiding a part of a screen that a scene may have left out: a garage or race
// built without it still runs.
#pragma once

#include "engine/core/game_object.h"

inline void ShowIfPresent(engine::GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}
