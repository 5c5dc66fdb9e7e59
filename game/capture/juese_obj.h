// A marker on a recording scene's figure that names one of its parts; nothing reads it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class JueseObj final : public engine::Behaviour<JueseObj> {
 public:
  engine::Handle<engine::GameObject> Juanzhi1;
};
