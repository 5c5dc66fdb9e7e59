/*
 * Plays races in the fixture's scene and checks how they end and what that changes: the saved
 * level and money, the win and lose panels, the lap bar and what remains after reloads. A test
 * loads the race, runs the start show until the controller reports the start, then sends GameWin
 * or GameLose through the dispatcher. The data store made in the boot scene outlasts the loads,
 * while the pointers in race are rebuilt by each one and have to be read again afterwards.
 */
#include "engine/tween/tweens.h"
#include "game/race/race_level.h"
#include "tests/game/progression/race_scene_fixture.h"

namespace {

using Korvane::MessageType;

struct RaceFlowTest : RaceSceneTest {
  // The four saved values as one line, to see that nothing changed.
  static std::string Saved() {
    // The defaults -1 and "-" stand for keys that were never written, so a first write shows up as
    // a change too.
    return std::to_string(engine::Prefs::GetInt("GameLevel", -1)) + " " +
           std::to_string(engine::Prefs::GetInt("GuideLevel", -1)) + " " +
           std::to_string(engine::Prefs::GetFloat("Money", -1)) + " " + engine::Prefs::GetString("UnlockCar", "-");
  }
  void StartRace() {
    LoadRace();
    RunShow();
    ASSERT_TRUE(race.controller->isGameStart);
  }
};

TEST_F(RaceFlowTest, AWinAdvancesTheLevelPaysThePlaceAndShowsBoth) {
  engine::Prefs::SetInt("GuideLevel", 1);
  engine::Prefs::SetInt("GameLevel", 3);
  // The store loaded its values during SetUp, before the two lines above, so its live fields have
  // to be set as well.
  Data::instancce->isGuideLevel = false;
  Data::instancce->unLockLevel = 3;
  const struct {
    int place;
    const char* money;
    float total;
  } cases[] = {{1, "200", 200}, {2, "180", 380}, {3, "130", 510}, {6, "100", 610}};
  // Starting from level 3, the four wins save levels 1, 2, 3 and 1. The money runs on from case to
  // case because the same store is kept.
  for (const auto& c : cases) {
    StartRace();
    const int levelBefore = Data::instancce->unLockLevel;
    race.playerController->rankingNum = c.place;
    // The message is handled before Send returns: no frame runs between it and the checks.
    Send(MessageType::GameWin);
    EXPECT_FALSE(race.controller->isGameStart);
    EXPECT_TRUE(race.winUI->activeSelf());
    EXPECT_EQ(Text(race.winUI, "Rank/Value"), std::to_string(c.place));
    EXPECT_EQ(Text(race.winUI, "Money/Value"), c.money);
    EXPECT_EQ(engine::Prefs::GetFloat("Money", 0), c.total);
    EXPECT_EQ(engine::Prefs::GetInt("GameLevel", 0), levelBefore % 3 + 1);
    race.controller->ReStartGame();
  }
}

TEST_F(RaceFlowTest, ARaceEndsOnceWhateverArrivesAfterTheWin) {
  StartRace();
  race.playerController->rankingNum = 1;
  Send(MessageType::GameWin);
  const std::string afterWin = Saved();
  // Read as level, guide, money and cars; std::to_string writes a float with six decimals.
  EXPECT_EQ(afterWin, "-1 1 200.000000 -") << "the guide is marked done, the level number kept";
  Send(MessageType::GameWin);
  Send(MessageType::GameLose);
  EXPECT_EQ(Saved(), afterWin) << "no second reward, no second step";
  EXPECT_FALSE(race.loseUI->activeSelf()) << "a fall after the win does not cover the win panel";
  EXPECT_EQ(Text(race.winUI, "Money/Value"), "200");
}

TEST_F(RaceFlowTest, ALossShowsTheLosePanelAndChangesNothingSaved) {
  engine::Prefs::SetFloat("Money", 42.5f);
  StartRace();
  const std::string before = Saved();
  Send(MessageType::GameLose);
  EXPECT_TRUE(race.loseUI->activeSelf());
  EXPECT_FALSE(race.controller->isGameStart);
  // First place would pay 200 if the win were still accepted.
  race.playerController->rankingNum = 1;
  Send(MessageType::GameWin);
  EXPECT_FALSE(race.winUI->activeSelf());
  EXPECT_EQ(Saved(), before);
}

TEST_F(RaceFlowTest, TheBarFollowsThePlayersLapsUntilTheRaceStops) {
  // Set before the load, because the scene builder copies it into the level part.
  targetRing = 2;
  StartRace();
  ASSERT_EQ(RaceLevel::registered, race.part);
  EXPECT_EQ(RaceLevel::registered->TargetRing(), 2) << "the finish line reads this scene's laps";
  const float lap = race.track->vertexPath().length();
  // Paused, so that the follower does not move on from the distances set by hand below.
  race.player->pause = true;
  // The bar is laps over the target, held to 1: 1.5 of 2 laps gives 0.75, and 3.25 of 2 would give
  // 1.625 but shows 1. Until isStartSlider is set it stays at 0.
  const struct {
    bool started;
    float laps, bar;
  } cases[] = {{false, 1.0f, 0.0f}, {true, 1.5f, 0.75f}, {true, 2.0f, 1.0f}, {true, 3.25f, 1.0f}};
  for (const auto& c : cases) {
    race.player->isStartSlider = c.started;
    race.player->distanceTravelled_clone = race.player->defaultDistanceTravelled + c.laps * lap;
    Frames(1);
    EXPECT_NEAR(race.bar->value, c.bar, 1e-5f) << c.laps << " laps";
  }
  Send(MessageType::RestartGame);
  // Half a lap of two would give 0.25 if the bar were still following.
  race.player->distanceTravelled_clone = race.player->defaultDistanceTravelled + 0.5f * lap;
  Frames(1);
  EXPECT_EQ(race.bar->value, 1.0f) << "frozen once the race has stopped";
}

TEST_F(RaceFlowTest, EveryReloadedRaceRunsItsOwnFlowAndLeavesNothingBehind) {
  StartRace();
  EXPECT_EQ(gameStarts, 1);
  race.controller->ReStartGame();
  Frames(1);
  // This reload went through the controller and not LoadRace, so the frame count is restarted by
  // hand.
  framesInRace = 1;
  EXPECT_EQ(GameController::Instance(), race.controller) << "the new scene's controller took over";
  RunShow();
  EXPECT_EQ(gameStarts, 2) << "the reloaded race counts down and starts";
  race.playerController->rankingNum = 1;
  Send(MessageType::GameWin);
  EXPECT_TRUE(race.winUI->activeSelf());
  // A leftover controller answering the same message would pay a second time and make this 400.
  EXPECT_EQ(engine::Prefs::GetFloat("Money", 0), 200.0f) << "one controller answers";

  struct Counts {
    size_t listeners, timers, tweens, objects;
    bool operator==(const Counts&) const = default;
  };
  // Each count is taken 30 frames after a reload, so the scenes compared are at the same point of
  // their start show.
  auto countAfterReload = [&] {
    race.controller->ReStartGame();
    Frames(30);
    return Counts{Korvane::Dispatcher::Instance().TotalListenerCount(), TimeMgr::Count(),
                  engine::Tweens::TotalPlaying(), world.objects().size()};
  };
  // The baseline is itself taken after a reload, so things made once by the first load do not look
  // like growth. With the 98 in the loop and the last one, 100 reloads are counted.
  const Counts first = countAfterReload();
  for (int reload = 0; reload < 98; ++reload) countAfterReload();
  const Counts last = countAfterReload();
  EXPECT_EQ(last.listeners, first.listeners);
  EXPECT_EQ(last.timers, first.timers);
  EXPECT_EQ(last.tweens, first.tweens);
  EXPECT_EQ(last.objects, first.objects);
}

TEST_F(RaceFlowTest, PanelActionsMoveBetweenLevelsAndScenes) {
  world.AddScene(1, "Garage", [] {});
  LoadRace();
  race.part->LevelPass();
  EXPECT_EQ(race.part->level, 1) << "one level record: back to the first";
  EXPECT_FALSE(race.part->gamingPanel->gameObject()->activeSelf());
  race.part->ExitGames();
  Frames(1);
  EXPECT_EQ(world.activeScene().name(), "Garage");
  // A controller kept from the race would still name Level1 as its scene.
  EXPECT_EQ(GameController::Instance()->gameObject()->scene()->name(), "Garage") << "the race's controller went with it";
}

}  // namespace
