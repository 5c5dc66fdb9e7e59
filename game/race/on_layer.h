// Which kind of thing a car or a prop has run into, told by the layer the scene put it on.
#pragma once

#include "engine/core/game_object.h"
#include "engine/physics/layers.h"

inline bool OnLayer(const engine::GameObject& object, const char* layer) {
  return object.layer() == engine::Layers::NameToLayer(layer);
}
