// A boot scene holding the player data store and a race scene laid out with just what the
// race flow and the start show need: the timer driver, the player's car, rival cars under
// their group, the start panel, the in-race panel, the win and lose panels, the level part
// and the flow controller.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/path/path_component.h"
#include "engine/platform/standard_systems.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/framework/dispatcher.h"
#include "game/progression/aicar_show.h"
#include "game/progression/data.h"
#include "game/progression/game_controller.h"
#include "game/progression/game_play_part.h"
#include "game/progression/start_ui.h"
#include "game/race/ai_car.h"
#include "game/race/car_collision.h"
#include "game/race/path_follower.h"
#include "game/race/player_controller.h"
#include "game/race/speed_controller.h"
#include "game/timers/cinematic.h"
#include "game/timers/time_mgr.h"
#include "tests/game/framework/bus_subscriptions.h"

// SetUp leaves the boot scene loaded and the data store started. A test then sets the options
// among the last members, such as rivals or targetRing, and calls LoadRace, whose builder reads
// them; RunShow takes the race on to its start.
struct RaceSceneTest : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60;
  // Index 1 is left free, and a test that needs the garage adds it there.
  static constexpr int kRaceScene = 2;
  // Equal to the default number of rivals, so each can draw a picture and a name without emptying
  // the pools early.
  static constexpr int kPortraits = 3;

  // What the race scene's builder made, refreshed at every load.
  struct Race {
    GameController* controller = nullptr;
    GamePlayPart* part = nullptr;
    StartUI* start = nullptr;
    PathFollower* player = nullptr;
    Korvane::PlayerController* playerController = nullptr;
    std::vector<engine::GameObject*> numbers;
    std::vector<engine::UiImage*> slots;
    std::vector<AicarShow*> rivals;
    engine::GameObject* winUI = nullptr;
    engine::GameObject* loseUI = nullptr;
    engine::UiSlider* bar = nullptr;
    engine::PathComponent* track = nullptr;
  };

  void SetUp() override {
    engine::Random::InitState(11);
    engine::InstallStandardSystems(world);
    // The builders run again on every load and read the fixture's members at that time, so an
    // option changed between loads applies to the next scene.
    world.AddScene(0, "Boot", [this] { BuildBoot(); });
    world.AddScene(kRaceScene, "Level1", [this] { BuildRace(); });
    world.LoadScene(0);
    // Lets the data store start before a race asks it for portraits, cars or skies.
    world.Frame(kFrame);
    // Added once for the whole test, so gameStarts goes on counting over reloads: two races that
    // start give 2.
    heard.Add(Korvane::MessageType::GameStart, Korvane::EventListenerDelegate(this, &RaceSceneTest::CountStart));
  }

  void CountStart(Korvane::Message&) { ++gameStarts; }

  // Loads the race and runs its first frame; returns how many frames have run in it.
  void LoadRace() {
    world.LoadScene(kRaceScene);
    Frames(1);
    // Frames has just added one to the count of the scene before, so the count is set here and not
    // raised.
    framesInRace = 1;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.Frame(kFrame);
      ++framesInRace;
    }
  }
  // Runs the show to its end: GameStart is sent about 6.1 s after the load.
  void RunShow() { Frames(static_cast<int>(6.5f / kFrame)); }

  // The data store's pools of rivals' portraits and names; the boot scene holds three.
  static void FillPortraits(Data& data, int count) {
    // Cleared first, so that a call replaces the pools and a test can choose fewer or more entries
    // than the boot scene did.
    data.headSprites.clear();
    data.headName.clear();
    for (int i = 0; i < count; ++i) data.headSprites.push_back(Picture());
    for (int i = 0; i < count; ++i) data.headName.push_back("Rival" + std::to_string(i));
  }

  // Each call makes a separate object, so a picture can be recognised by its address.
  static Data::Picture Picture() { return std::make_shared<const engine::Texture>(1, 1, std::vector<std::uint8_t>(4, 200)); }

  void BuildBoot() {
    engine::GameObject* holder = engine::GameObject::Create("Data");
    Data* data = holder->AddComponent<Data>();
    FillPortraits(*data, kPortraits);
    // A child of the store's object, so that it stays with the store when the race scene replaces
    // this one.
    engine::GameObject* carTemplate = engine::GameObject::Create("RivalCar", &holder->transform());
    // Inactive, because it serves as a pattern in carList and not as a car of the boot scene.
    carTemplate->SetActive(false);
    data->carList = {carTemplate};
    data->skyBox = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
  }

  void BuildRace() {
    // Starts empty because the lists below are appended to. The world owns the objects these
    // pointers lead to, so a copy taken before a reload must not be used after it.
    race = Race{};
    engine::GameObject::Create("Cinematic")->AddComponent<Cinematic>();
    // Made before the cars, since the player and each rival take a pointer to it.
    race.track = engine::GameObject::Create("Track")->AddComponent<engine::PathComponent>();
    // The corners of a square with sides of 100. Tests ask the path for the length of a lap and do
    // not assume 400.
    race.track->path().SetAnchors({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});

    engine::GameObject* gamePart = engine::GameObject::Create("Game_Part");
    engine::GameObject* playerCar = engine::GameObject::Create("Player", &gamePart->transform());
    playerCar->SetTag("Player");
    race.player = playerCar->AddComponent<PathFollower>();
    race.player->trackPath = race.track;
    race.playerController = playerCar->AddComponent<Korvane::PlayerController>();
    playerCar->AddComponent<SpeedController>();

    engine::GameObject* aiCars = engine::GameObject::Create("AiCars");
    for (int k = 0; k < rivals; ++k) race.rivals.push_back(BuildRival(aiCars, k));

    engine::GameObject* panel = engine::GameObject::Create("StartPanel");
    race.start = panel->AddComponent<StartUI>();
    race.start->playerIcon = playerIcon;
    // Runs up to and including rivals, which gives one slot more for the player: three rivals make
    // Slot0 to Slot3.
    for (int i = 0; i <= rivals; ++i) {
      auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), &panel->transform())->AddComponent<engine::UiImage>();
      // Hidden at first, so a marker that is active later was turned on by the start panel's code.
      engine::GameObject::Create("Marker", &slot->transform())->SetActive(false);
      race.start->playerImg.emplace_back(slot);
      race.slots.push_back(slot);
    }
    for (int i = 0; i < 3; ++i) {
      race.numbers.push_back(engine::GameObject::Create("Number" + std::to_string(i), &panel->transform()));
      race.start->number.emplace_back(race.numbers.back());
    }
    race.start->aiCarTra = &aiCars->transform();
    race.start->waitTips = &engine::GameObject::Create("WaitTips", &panel->transform())->transform();

    engine::GameObject* gaming = engine::GameObject::Create("GamingPanel");
    race.bar = engine::GameObject::Create("Slider", &gaming->transform())->AddComponent<engine::UiSlider>();
    auto* level = engine::GameObject::Create("Level")->AddComponent<LevelInfo>();
    level->player = race.player;
    level->aiCarList = aiCars;

    race.part = engine::GameObject::Create("GamePlayPart")->AddComponent<GamePlayPart>();
    // A single record, so passing the level leads straight back to the first.
    race.part->levels = {level};
    race.part->gamingPanel = &gaming->transform();
    race.part->stareBtn = panel;
    // Copied at build time; changing the fixture's value after the load does not alter the laps of
    // the running race.
    race.part->targetRing = targetRing;

    race.winUI = BuildPanel("WinPanel", {"Rank", "Money"});
    race.loseUI = BuildPanel("LosePanel", {});
    // Built last, when the panels, the level part and the player it points to exist.
    race.controller = engine::GameObject::Create("GameController")->AddComponent<GameController>();
    race.controller->winUI = race.winUI;
    race.controller->loseUI = race.loseUI;
    race.controller->gamePlayPart = race.part;
    race.controller->playPathFollow = race.player;
  }

  // Builds a slot under the group with the car as its child, and hangs the model, icon, name and
  // collision parts below the car. The track must already be in race, as the follower takes it
  // from there.
  AicarShow* BuildRival(engine::GameObject* aiCars, int k) {
    engine::GameObject* slot = engine::GameObject::Create("Rival" + std::to_string(k), &aiCars->transform());
    engine::GameObject* car = engine::GameObject::Create("Car", &slot->transform());
    car->AddComponent<PathFollower>()->trackPath = race.track;
    auto* animation = car->AddComponent<engine::Animation>();
    // Keeps a clip from starting by itself, so whatever plays was asked for by the game's code.
    animation->playAutomatically = false;
    animation->AddClip(engine::AnimationClip("CarIdle", 1.0f, engine::WrapMode::Loop));
    animation->AddClip(engine::AnimationClip("CarMove", 1.0f, engine::WrapMode::Loop));
    auto* show = car->AddComponent<AicarShow>();
    show->model = engine::GameObject::Create("Model", &car->transform());
    show->headIcon = engine::GameObject::Create("Icon", &car->transform())->AddComponent<engine::UiImage>();
    show->playerName = engine::GameObject::Create("Name", &car->transform())->AddComponent<engine::UiText>();
    show->carAni = animation;
    auto* driver = car->AddComponent<AICar>();
    // The driver and the show point at each other, so both have to exist before either link is
    // set; they also share one collision part.
    driver->aiCarShow = show;
    show->aICar = driver;
    auto* collision = engine::GameObject::Create("Collision", &car->transform())->AddComponent<CarCollision>();
    collision->isAiCar = true;
    driver->carCollision = collision;
    show->carCollision = collision;
    // Only the first rival can get a car from the scene. The others keep the field as AicarShow
    // leaves it, so one scene holds both cases.
    if (k == 0 && sceneSetsFirstRivalsCar) show->car = engine::GameObject::Create("SceneCar", &show->model->transform());
    return show;
  }

  static engine::GameObject* BuildPanel(const char* name, std::initializer_list<const char*> values) {
    engine::GameObject* panel = engine::GameObject::Create(name);
    for (const char* value : values) {
      engine::GameObject* row = engine::GameObject::Create(value, &panel->transform());
      // Each row holds its text in a child called Value, which gives the paths Text takes, such as
      // "Rank/Value".
      engine::GameObject::Create("Value", &row->transform())->AddComponent<engine::UiText>();
    }
    // Hidden from the start, so a panel found active has been opened by the race flow.
    panel->SetActive(false);
    return panel;
  }

  static std::string Text(engine::GameObject* panel, const char* path) {
    engine::Transform* found = panel->transform().Find(path);
    // A wrong path gives a readable text in the failed check and not a null access. An object that
    // is found must carry a UiText, because the component is used without a test.
    return found ? found->gameObject()->GetComponent<engine::UiText>()->text : "(missing)";
  }

  static void Send(Korvane::MessageType type) { Korvane::Dispatcher::Instance().SendMessage(type); }

  engine::World world;
  int rivals = 3;      // rival cars in the race scene (one portrait slot more for the player)
  int targetRing = 2;  // laps of the race
  bool sceneSetsFirstRivalsCar = false;
  // One object for the whole test, so the slot showing the player can be told from the rivals' by
  // address.
  Data::Picture playerIcon = Picture();
  Race race;
  int gameStarts = 0;
  // Declared after world and gameStarts, so it is destroyed before them and the listener is off
  // the bus while the counter it raises still exists.
  BusSubscriptions heard;  // the test's own listeners
  int framesInRace = 0;
};
