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
// "PickUp": the cars' pick-up triggers. They meet coins and boxes only, so that riding over
// the road and beside the car's own boxes reports nothing, step after step.
inline constexpr int kPickUpLayer = 16;
// "CarContact": dips and flying rockets, which only the cars' contact boxes meet.
inline constexpr int kCarContactLayer = 17;
inline constexpr int kCaptureLayer = 18;          // "Capture": the recording scene's corner-view sets

// Names the layers above ("Water" is the engine's own layer 4), but for "PickUp" and
// "CarContact", which the race's props name as they set what those meet.
void NameGameLayers();

}  // namespace scenes
