// "Level2": a start straight into a hairpin, then an S-bend and a long sweep home; three
// laps against six rivals.
#include "scenes/race/race_scene.h"
#include "scenes/scene_catalog.h"

namespace scenes {

void BuildLevel2() {
  RaceLayout race;
  race.track = Level2Track();  // 750 units round, 11 wide
  race.laps = 3;
  race.player = {-26.0f, 0.0f, 22.0f};
  race.rivals = {{-6.0f, -2.8f, 21.0f},  {-6.0f, 2.8f, 22.5f},  {-11.0f, -2.8f, 21.5f},
                 {-11.0f, 2.8f, 23.0f}, {-16.0f, -2.8f, 22.0f}, {-16.0f, 2.8f, 20.5f}};
  race.fasterSpeed = 24.0f;
  race.slowerSpeed = 20.0f;
  BuildRaceScene(race);
}

}  // namespace scenes
