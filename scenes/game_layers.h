// The game's named physics layers, set once a run before any scene is built.
#pragma once

namespace scenes {

// Layer numbers the scenes put objects on; the components find them by name.
inline constexpr int kCollisionLayer = 8;         // "Collision": the side and rear contact boxes of cars
inline constexpr int kObstacleLayer = 9;          // "Obstacle"
inline constexpr int kGroundLayer = 10;           // "Ground": the drivable road
inline constexpr int kWallLayer = 11;             // "Wall"
inline constexpr int kHiddenSceneryLayer = 12;    // scenery hidden while it blocks the view
inline constexpr int kDestinationCheckLayer = 13; // "DestinationCheck": car roots the finish line counts
inline constexpr int kCoinLayer = 14;             // "Coin"
inline constexpr int kCubeLayer = 15;             // "Cube": prop boxes

// Names the layers above ("Water" is the engine's own layer 4).
void NameGameLayers();

}  // namespace scenes
