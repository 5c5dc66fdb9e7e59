#include "scenes/race/race_scene.h"

#include "engine/physics/physics.h"
#include "game/progression/data.h"
#include "game/progression/game_controller.h"
#include "game/progression/game_play_part.h"
#include "game/progression/level_info.h"
#include "game/progression/race_hud.h"
#include "game/race/prop_collision.h"
#include "game/race/speed_controller.h"
#include "game/timers/cinematic.h"
#include "game/timers/time_mgr.h"
#include "scenes/game_layers.h"
#include "scenes/player_data.h"
#include "scenes/race/race_camera.h"
#include "scenes/race/race_view.h"
#include "scenes/race/race_panels.h"
#include "scenes/race/race_name_tags.h"
#include "scenes/race/race_props.h"
#include "scenes/race/road_targets.h"
#include "scenes/race/steering_hint.h"
#include "scenes/race/race_track.h"

namespace scenes {
namespace {

// A rival keeps a lane hold pending most of the race, and two more waits while an obstacle
// hides it or a rocket knocks it over. Made with the race on top of the scene's own timers,
// so that a long grid's holds never grow the timer pool mid-race.
constexpr std::size_t kWaitsPerRival = 3;

// Without the garage (a race opened straight from the command line) the player races Car1.
void ChooseCarIfNone() {
  Data* data = Data::instancce.get();
  if (data && !data->GetPlayerCar()) data->SetPlayerCar(CarTemplate("Car1"));
}

// In a reverse race the cars drive towards smaller path distances.
GridPlace OnPath(GridPlace place, bool reverse) {
  if (reverse) place.distance = -place.distance;
  return place;
}

LevelInfo* BuildLevelRecord(const PlayerCar& player, engine::GameObject* aiCars) {
  auto* level = engine::GameObject::Create("Level")->AddComponent<LevelInfo>();
  level->player = player.follower;
  level->aiCarList = aiCars;
  return level;
}

}  // namespace

void BuildRaceScene(const RaceLayout& layout) {
  PreparePlayerData();
  ChooseCarIfNone();
  NameGameLayers();
  // Contact boxes only care about other cars and things on the road: not the road itself,
  // nor the walls (steering and the rivals' probes keep cars off them), nor the boxes the
  // finish line counts, one of which every car carries round them.
  for (int layer : {kGroundLayer, kWallLayer, kDestinationCheckLayer})
    engine::Physics::IgnoreLayerCollision(kCollisionLayer, layer);

  engine::GameObject::Create("Cinematic")->AddComponent<Cinematic>();
  TimeMgr::Reserve(Cinematic::kSceneTimers + kWaitsPerRival * layout.rivals.size());
  BuildSun();
  const RaceTrack track = BuildRaceTrack(layout.track);
  BuildRoadTargets(track.path->vertexPath(), layout.track.style, nullptr);

  engine::GameObject* gamePart = engine::GameObject::Create("Game_Part");
  Skidmarks* marks = BuildSkidmarks();
  const PlayerCar player = BuildPlayerCar(gamePart, track, OnPath(layout.player, layout.reverse), layout.reverse, marks);
  auto* pace = player.root->GetComponent<SpeedController>();
  pace->fasterSpeed = layout.fasterSpeed;
  pace->slowerSpeed = layout.slowerSpeed;
  engine::GameObject* aiCars = engine::GameObject::Create("AiCars", &gamePart->transform());
  for (size_t i = 0; i < layout.rivals.size(); ++i)
    BuildRivalCar(aiCars, static_cast<int>(i) + 1, track, OnPath(layout.rivals[i], layout.reverse), marks);

  player.controller->Cam = BuildRaceCamera(player.heading, layout.cameraOffset);
  const RacePanels panels = BuildRacePanels(&aiCars->transform(), static_cast<int>(layout.rivals.size()));
  PinPlayerTag(*player.controller);
  if (layout.steeringHint) BuildSteeringHint(player.controller);

  auto* part = engine::GameObject::Create("GamePlayPart")->AddComponent<GamePlayPart>();
  part->levels = {BuildLevelRecord(player, aiCars)};
  part->gamingPanel = panels.gaming;
  part->stareBtn = panels.start->gameObject();
  part->targetRing = layout.laps;
  WirePanelButtons(panels, part);

  auto* flow = engine::GameObject::Create("GameController")->AddComponent<GameController>();
  flow->winUI = panels.win;
  flow->loseUI = panels.lose;
  flow->gamePlayPart = part;
  flow->playPathFollow = player.follower;
  AddRaceProps(layout);

  auto* hud = panels.gaming->gameObject()->AddComponent<RaceHud>();
  hud->player = player.controller;
  hud->aiCarList = aiCars;
  hud->pickUps = player.root->GetComponentInChildren<PropCollision>(true);
  hud->placeText = panels.figures.place;
  hud->lapText = panels.figures.lap;
  hud->coinText = panels.figures.coins;
}

}  // namespace scenes
