/*
 * Checks two ways of keeping a single instance: one made on the first read and kept for the
 * process, and one that lives as a component on a scene object and is registered per world. The
 * scene tests read Instance() or let a scene builder add the component, then run frames so that
 * loads and removals take effect. The answer depends on which world is current at the moment of
 * the read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "game/framework/dispatcher.h"
#include "game/framework/scene_singleton.h"

namespace Korvane {
namespace {

struct Counted {
  static inline int made = 0;
  Counted() { ++made; }
};
struct CountedSingleton : Singleton<CountedSingleton> {
  CountedSingleton() { ++Counted::made; }
};

TEST(Singletons, APlainSingletonIsMadeOnce) {
  // This has to be the process's first read of CountedSingleton, because setting the count to 0
  // does not unmake an instance that exists.
  Counted::made = 0;
  CountedSingleton& first = CountedSingleton::Instance();
  EXPECT_EQ(&CountedSingleton::Instance(), &first);
  EXPECT_EQ(Counted::made, 1);
  EXPECT_EQ(&Dispatcher::Instance(), &Dispatcher::Instance());
}

struct Controller : SceneSingleton<Controller> {};

TEST(Singletons, ASceneSingletonIsMadeOnAHiddenObjectWhenNoneExists) {
  engine::World world;
  Controller* made = Controller::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->gameObject()->hidden());
  EXPECT_EQ(Controller::Instance(), made);
}

TEST(Singletons, TheFirstInstanceWinsAndSurvivesLoadsWhileLaterOnesRemoveThemselves) {
  engine::World world;
  Controller* first = nullptr;
  Controller* second = nullptr;
  world.AddScene(0, "A", [&] { first = engine::GameObject::Create("first")->AddComponent<Controller>(); });
  world.AddScene(1, "B", [&] { second = engine::GameObject::Create("second")->AddComponent<Controller>(); });
  world.LoadScene(0);
  world.Frame(1.0f / 60);
  EXPECT_EQ(Controller::Instance(), first);

  world.LoadScene(1);
  // The first frame carries out the load and builds the second Controller; the extra frame gives
  // its removal time to finish.
  world.Frame(1.0f / 60);
  world.Frame(1.0f / 60);
  EXPECT_EQ(Controller::Instance(), first);
  EXPECT_EQ(world.Find("second"), nullptr);
  EXPECT_NE(world.Find("first"), nullptr);
  (void)second;
}

TEST(Singletons, ADestroyedInstanceIsReplacedOnTheNextRead) {
  engine::World world;
  Controller* first = Controller::Instance();
  world.Destroy(first->gameObject());
  world.Frame(1.0f / 60);
  // The new address is not compared with the old one, since the allocator may reuse the memory.
  Controller* next = Controller::Instance();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(Controller::Instance(), next);
}

TEST(Singletons, EachWorldRegistersItsOwnSceneSingletonAndANewWorldStartsWithout) {
  auto first = std::make_unique<engine::World>();
  Controller* firsts = Controller::Instance();
  engine::World second;
  Controller* seconds = Controller::Instance();
  ASSERT_NE(seconds, nullptr);
  EXPECT_NE(seconds, firsts);
  EXPECT_EQ(&seconds->gameObject()->world(), &second);

  first->MakeCurrent();
  EXPECT_EQ(Controller::Instance(), firsts);
  // The older world goes while it is current, and the newer world's entry must still be there
  // afterwards.
  first.reset();
  second.MakeCurrent();
  EXPECT_EQ(Controller::Instance(), seconds);
  engine::World third;
  Controller* thirds = Controller::Instance();
  EXPECT_NE(thirds, seconds);
  EXPECT_EQ(&thirds->gameObject()->world(), &third);
}

}  // namespace
}  // namespace Korvane
