// Banner arches over the road: scenery on layer 12, which the race camera's occluder hiding
// hides while it stands between the camera and the player's car.
#pragma once

#include "engine/core/game_object.h"
#include "engine/path/vertex_path.h"
#include "scenes/content/track_shapes.h"

namespace scenes {

// One "Arch" under `parent` at each of the style's arch distances: the object on layer 12
// carries the collider the camera's line meets, its children "Posts" and "Banner" what is seen.
void BuildArches(const engine::VertexPath& path, const TrackStyle& style, engine::Transform* parent);

}  // namespace scenes
