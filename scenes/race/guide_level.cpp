// "GuideLevel": the first race a new player drives, until it is won once. A short, wide
// oval of one lap, rivals a little slower than the player, who starts from the back of the grid.
#include "scenes/race/race_scene.h"
#include "scenes/scene_catalog.h"

namespace scenes {

void BuildGuideLevel() {
  RaceLayout race;
  race.track = GuideLevelTrack();  // 350 units round, 14 wide, walls all the way
  race.laps = 1;
  race.player = {-18.0f, 0.0f, 17.0f};
  race.rivals = {{-6.0f, -3.5f, 15.0f}, {-6.0f, 3.5f, 15.5f}, {-12.0f, -3.5f, 14.5f},
                 {-12.0f, 3.5f, 15.0f}, {-12.0f, 0.0f, 16.0f}};
  // Pace control keeps the pack close but lets the player pull ahead.
  race.fasterSpeed = 17.5f;
  race.slowerSpeed = 14.0f;
  race.steeringHint = true;
  BuildRaceScene(race);
}

}  // namespace scenes
