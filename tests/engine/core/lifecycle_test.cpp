/*
 * Runs a world by hand, one Frame call at a time, and checks which component hooks run and in what
 * order. Recorder writes its hook calls into the shared journal, which the tests compare with an
 * expected list. Where only a later change matters, a first frame runs and the journal is cleared,
 * so that creation hooks stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/counting_new.h"

namespace engine {
namespace {

// Shared by the whole file, because the world creates the Recorders and they hold no pointer back
// to a test. The fixture empties it before each test.
std::vector<std::string> journal;

struct Recorder : Behaviour<Recorder> {
  std::string tag = "r";
  void Awake() override { journal.push_back(tag + ".Awake"); }
  void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
  void Start() override { journal.push_back(tag + ".Start"); }
  void Update() override { journal.push_back(tag + ".Update"); }
  void FixedUpdate() override { journal.push_back(tag + ".FixedUpdate"); }
  void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

struct Quiet : Behaviour<Quiet> {};

struct Ticker : Behaviour<Ticker> {
  int ticks = 0;
  void Update() override { ++ticks; }
};

struct Thrower : Behaviour<Thrower> {
  void Update() override { throw std::runtime_error("wheel fell off"); }
};

struct LifecycleTest : ::testing::Test {
  void SetUp() override { journal.clear(); }
  World world;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  // A fixed step as long as the frame makes one FixedUpdate fall due in it; with a longer step the
  // journal would lack that entry.
  world.time().fixedDeltaTime = 1.0f / 60;
  world.CreateGameObject()->AddComponent<Recorder>();
  world.Frame(1.0f / 60);
  const std::vector<std::string> expected = {"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                             "r.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, OnlyComponentsThatOverrideAFrameHookAreCalledEachFrame) {
  GameObject* object = world.CreateGameObject();
  for (int i = 0; i < 10; ++i) object->AddComponent<Quiet>();
  object->AddComponent<Recorder>();
  world.Frame(1.0f / 60);
  // Eleven components but one entry: Quiet inherits Update without overriding it.
  EXPECT_EQ(world.updateListSize(), 1u);
}

TEST_F(LifecycleTest, DeactivatingDisablesTheSubtreeAndReactivatingDoesNotRestart) {
  // Three frames make 0.05 s, far short of a ten-second step, so no FixedUpdate entry disturbs the
  // expected list.
  world.time().fixedDeltaTime = 10.0f;
  GameObject* parent = world.CreateGameObject();
  GameObject* child = world.CreateGameObject("child", &parent->transform());
  child->AddComponent<Recorder>()->tag = "c";
  world.Frame(1.0f / 60);
  journal.clear();

  parent->SetActive(false);
  world.Frame(1.0f / 60);
  parent->SetActive(true);
  world.Frame(1.0f / 60);
  // The child's own active flag is never touched: it follows its parent. Awake and Start must not
  // appear a second time.
  const std::vector<std::string> expected = {"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, AwakeWaitsForTheObjectToBecomeActive) {
  GameObject* object = world.CreateGameObject();
  object->SetActive(false);
  object->AddComponent<Recorder>();
  EXPECT_TRUE(journal.empty());
  object->SetActive(true);
  // No frame has run: SetActive itself brings Awake and OnEnable, while Start is still to come.
  const std::vector<std::string> expected = {"r.Awake", "r.OnEnable"};
  EXPECT_EQ(journal, expected);
}

// A race keeps things hidden until they are needed (rockets, pick-ups): showing them mid-race
// must find the frame's lists ready, since that frame must not allocate.
TEST_F(LifecycleTest, ObjectsShownLaterJoinTheFrameWithoutAllocating) {
  std::vector<Ticker*> shown, hidden;
  for (int i = 0; i < 40; ++i) shown.push_back(world.CreateGameObject()->AddComponent<Ticker>());
  GameObject* holder = world.CreateGameObject("hidden");
  holder->SetActive(false);
  for (int i = 0; i < 40; ++i) {
    GameObject* child = world.CreateGameObject();
    child->transform().SetParent(&holder->transform(), false);
    hidden.push_back(child->AddComponent<Ticker>());
  }
  world.Frame(1.0f / 60);
  world.Frame(1.0f / 60);

  const std::size_t before = AllocationCount();
  holder->SetActive(true);
  world.Frame(1.0f / 60);
  world.Frame(1.0f / 60);
  // Read before the checks, so nothing the checks allocate is counted.
  const std::size_t made = AllocationCount() - before;
  EXPECT_EQ(made, 0u);
  // Shown tickers ran in all four frames, the hidden ones in the last two, starting with the first
  // frame after SetActive.
  EXPECT_EQ(shown.back()->ticks, 4);
  EXPECT_EQ(hidden.back()->ticks, 2);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndCallsDisableThenDestroy) {
  GameObject* object = world.CreateGameObject();
  object->AddComponent<Recorder>();
  world.Frame(1.0f / 60);
  journal.clear();
  world.Destroy(object);
  // A second request before the frame ends must add nothing: each hook is expected once.
  world.Destroy(object);
  EXPECT_TRUE(journal.empty());
  world.Frame(1.0f / 60);
  const std::vector<std::string> expected = {"r.OnDisable", "r.OnDestroy"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  world.CreateGameObject()->AddComponent<Thrower>();
  world.CreateGameObject()->AddComponent<Recorder>();
  // The exception must not leave Frame, nor keep the Recorder on another object from its Update.
  world.Frame(1.0f / 60);
  EXPECT_TRUE(log.Contains("wheel fell off"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "r.Update"), journal.end());
}

}  // namespace
}  // namespace engine
