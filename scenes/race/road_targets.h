// The race's target markers: a gem over each banner arch in the colour of a target level,
// hidden on the grid and shown when the race starts, by the scene's cue below.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/path/vertex_path.h"
#include "game/framework/message.h"
#include "game/race/road_info.h"
#include "scenes/content/track_shapes.h"

namespace scenes {

// The scene event that shows the markers: at the race's start it has the road show them.
class RoadTargetCue final : public engine::Behaviour<RoadTargetCue> {
 public:
  void Awake() override;
  void OnDestroy() override;

  engine::Handle<RoadInfo> road;  // the road whose markers show
  int markerCount = 0;            // markers on each of its objects

 private:
  void Show(Korvane::Message& message);
};

// "RoadInfo" with one "Targets" object over each of the style's arches, each holding the
// markers "Target_Toilet/Toilet1" to "Toilet3", and the cue that shows them.
void BuildRoadTargets(const engine::VertexPath& path, const TrackStyle& style, engine::Transform* parent);

}  // namespace scenes
