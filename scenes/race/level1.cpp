// "Level1": a rounded loop of long sweeping bends, two laps, five rivals on the rows ahead
// of the player.
#include "scenes/race/race_scene.h"
#include "scenes/scene_catalog.h"

namespace scenes {

void BuildLevel1() {
  RaceLayout race;
  race.track = Level1Track();  // 600 units round, 12 wide
  race.laps = 2;
  race.player = {-22.0f, 0.0f, 20.0f};
  race.rivals = {{-6.0f, -3.0f, 19.5f}, {-6.0f, 3.0f, 20.5f}, {-12.0f, -3.0f, 19.0f},
                 {-12.0f, 3.0f, 21.0f}, {-17.0f, 0.0f, 20.0f}};
  BuildRaceScene(race);
}

}  // namespace scenes
