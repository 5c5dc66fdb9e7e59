/*
 * Gives eight of the game's layer numbers the names by which components look them up.
 */
#include "scenes/game_layers.h"

#include "engine/physics/layers.h"

namespace scenes {

void NameGameLayers() {
  engine::Layers::SetName(kCollisionLayer, "Collision");
  engine::Layers::SetName(kObstacleLayer, "Obstacle");
  engine::Layers::SetName(kGroundLayer, "Ground");
  engine::Layers::SetName(kWallLayer, "Wall");
  // Layer 12, kHiddenSceneryLayer, gets no name here; use its number.
  engine::Layers::SetName(kDestinationCheckLayer, "DestinationCheck");
  engine::Layers::SetName(kCoinLayer, "Coin");
  engine::Layers::SetName(kCubeLayer, "Cube");
  engine::Layers::SetName(kCaptureLayer, "Capture");
}

}  // namespace scenes
