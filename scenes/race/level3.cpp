// "Level3": a long back straight, a chicane and an inward kink, driven the other way round
// the loop; two laps against five rivals on the narrowest road.
#include "scenes/race/race_scene.h"
#include "scenes/scene_catalog.h"

namespace scenes {

void BuildLevel3() {
  RaceLayout race;
  race.track = Level3Track();  // 900 units round, 10.5 wide
  race.laps = 2;
  race.reverse = true;
  race.player = {-22.0f, 0.0f, 24.0f};
  race.rivals = {{-6.0f, -2.5f, 23.0f}, {-6.0f, 2.5f, 24.5f}, {-12.0f, -2.5f, 23.5f},
                 {-12.0f, 2.5f, 25.0f}, {-17.0f, 0.0f, 24.0f}};
  race.fasterSpeed = 26.0f;
  race.slowerSpeed = 22.0f;
  BuildRaceScene(race);
}

}  // namespace scenes
