// The decorations round the showroom car, drawn in light like a designer's overlay. On the
// car's left side a dimension drawing (wheel arcs, the wheelbase and the length with their
// leaders and captions), on its right side two dials (power and top speed), and on the
// plinth an arc on each side. Each side unfolds when the orbit camera turns to it and folds
// back when it turns away.
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace scenes {

// The decorations and the manager that plays them; they start folded.
engine::GameObject* AddShowroomDecorations();

// The lines' material: unlit, seen from both sides, blended, tinted by each renderer's colour.
std::shared_ptr<engine::Material> DecorationLineMaterial();

}  // namespace scenes
