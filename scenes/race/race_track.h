// The ground a race is driven on: the track path the cars follow, the road with its
// colliders on "Ground", walls on "Wall" along both edges but where they break off, the
// grass, the arches over the road and the finish line.
#pragma once

#include "engine/path/path_component.h"
#include "scenes/content/track_shapes.h"

namespace scenes {

struct RaceTrack {
  engine::PathComponent* path = nullptr;  // the "Track" object's path
  float length = 0.0f;                    // one lap, in units
  float roadWidth = 0.0f;                 // edge to edge
};

// Builds "Track" (path, road, walls, grass, arches) and "Destination", the finish trigger across
// the road at distance 0 of the path.
RaceTrack BuildRaceTrack(const TrackShape& shape);

}  // namespace scenes
