// A scene object that shows one built mesh: the blocks the recording scene's sets, its
// walker and its gesture hand are put together from.
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "scenes/content/mesh_builder.h"

namespace scenes {

// "name" under `parent`, drawing what `shape` holds with `material`.
engine::GameObject* MeshObject(const std::string& name, engine::Transform* parent, MeshBuilder& shape,
                               const std::shared_ptr<engine::Material>& material);

}  // namespace scenes
