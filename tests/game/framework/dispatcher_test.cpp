/*
 * Checks the message bus: delivery order, removal, refused listeners, failures during a send, and
 * changes to the list while it is being walked, along with the text form of a message. Listeners
 * write their names into one shared list, so a test reads who was called and in what order. The
 * bus is a process-wide singleton, so the fixture clears it before and after each test and empties
 * the call list at the start. Log lines are captured per test, because some outcomes are logged
 * and others are just returned.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/dispatcher.h"

namespace Korvane {
namespace {

std::vector<std::string> calls;
const Message* lastMessage = nullptr;

// The name is recorded before the throw, so a failing listener still shows up in calls. Other
// gives the same object a second handler, which tells whether delegates are compared by method as
// well as by object.
struct Listener {
  std::string name;
  bool fail = false;
  void OnMessage(Message& m) {
    calls.push_back(name);
    lastMessage = &m;
    if (fail) throw std::runtime_error("boom");
  }
  void Other(Message&) { calls.push_back(name + ".other"); }
};

struct BusTest : ::testing::Test {
  void SetUp() override {
    Dispatcher::Instance().Clear();
    calls.clear();
  }
  void TearDown() override { Dispatcher::Instance().Clear(); }
  Dispatcher& bus = Dispatcher::Instance();
  engine::LogCapture log;
  Listener a{"a"}, b{"b"}, c{"c"};
  // Builds a new delegate on every call. Removing with on(a) what an earlier on(a) added works
  // because delegates are equal when object and method match.
  EventListenerDelegate on(Listener& l) { return {&l, &Listener::OnMessage}; }
};

TEST_F(BusTest, DeliversInSubscriptionOrderAndListenersMadeSeparatelyAreEqual) {
  bus.AddListener(MessageType::GameWin, on(a));
  bus.AddListener(MessageType::GameWin, on(b));
  bus.AddListener(MessageType::GameWin, EventListenerDelegate(&a, &Listener::Other));
  bus.SendMessage(MessageType::GameWin);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a.other"}));

  calls.clear();
  // Only the OnMessage subscription of a goes; its Other handler stays and keeps its place after
  // b.
  EXPECT_EQ(bus.RemoveListener(MessageType::GameWin, on(a)), RemoveResult::Removed);
  bus.SendMessage(MessageType::GameWin);
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a.other"}));
}

TEST_F(BusTest, SendsThatReachNobodyDoNothingAndLogNothing) {
  bus.SendMessage(MessageType::TimeOut);
  bus.AddListener(MessageType::GameLose, on(a));
  bus.RemoveListener(MessageType::GameLose, on(a));
  bus.SendMessage(MessageType::GameLose);
  EXPECT_TRUE(calls.empty());
  // The 1 is GameLose given as a plain number. It had a listener and lost it, whereas TimeOut
  // never had one; neither send logs anything.
  EXPECT_TRUE(bus.HasEntry(1)) << "an emptied kind keeps its entry";
  EXPECT_TRUE(log.lines().empty());
}

// A kind that never had a listener and a listener missing from a known kind give different
// results, so callers can tell them apart.
TEST_F(BusTest, RemovalOutcomes) {
  EXPECT_EQ(bus.RemoveListener(MessageType::PropGet, on(a)), RemoveResult::KindNotFound);
  bus.AddListener(MessageType::PropGet, on(a));
  EXPECT_EQ(bus.RemoveListener(MessageType::PropGet, on(b)), RemoveResult::NotInList);
  EXPECT_TRUE(log.lines().empty()) << "not-found is reported to the caller, not logged";

  // The list now holds a twice, since adding does not filter duplicates. One removal takes one of
  // them, so the send calls a once.
  bus.AddListener(MessageType::PropGet, on(a));
  bus.RemoveListener(MessageType::PropGet, on(a));
  bus.SendMessage(MessageType::PropGet);
  EXPECT_EQ(calls, std::vector<std::string>{"a"}) << "a listener added twice stays once after one removal";
}

TEST_F(BusTest, AbsentListenersAreRefusedWithTheirLogLines) {
  bus.AddListener(2, EventListenerDelegate());
  EXPECT_EQ(bus.RemoveListener(2, EventListenerDelegate()), RemoveResult::AbsentListener);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "AddListener: listener不能为空");
  EXPECT_EQ(log.lines()[1].text, "RemoveListener: listener不能为空");
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  // The refusal comes before the kind is registered, so a rejected add leaves no entry behind. The
  // removal likewise reports the absent listener and not the unknown kind.
  EXPECT_FALSE(bus.HasEntry(2));
}

// The exception is caught inside SendMessage and logged with the kind's number in front, 2 for
// GameStart. Nobody is unsubscribed by it: once b stops throwing, the next send reaches a, b and
// c.
TEST_F(BusTest, AFailingListenerStopsTheRestOfThatSendOnly) {
  b.fail = true;
  for (Listener* l : {&a, &b, &c}) bus.AddListener(MessageType::GameStart, on(*l));
  bus.SendMessage(MessageType::GameStart);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "2SendMessage:boom");

  b.fail = false;
  calls.clear();
  bus.SendMessage(MessageType::GameStart);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

// Alters the list in the middle of a send. The listener to remove is found as late - 1, so late
// must point at the second element of an array of Listeners.
struct Subscriber {
  Listener* late;
  void OnMessage(Message&) {
    calls.push_back("subscriber");
    Dispatcher::Instance().AddListener(MessageType::StartSlider, EventListenerDelegate(late, &Listener::OnMessage));
    Dispatcher::Instance().RemoveListener(MessageType::StartSlider, EventListenerDelegate(late - 1, &Listener::OnMessage));
  }
};

// The subscriber runs first, adding pair[1] and removing pair[0]. The send under way still calls
// pair[0] and leaves out pair[1].
TEST_F(BusTest, ASendWalksTheListItStartedWith) {
  Listener pair[2] = {{"removed-later"}, {"added-during"}};
  Subscriber subscriber{&pair[1]};
  bus.AddListener(MessageType::StartSlider, EventListenerDelegate(&subscriber, &Subscriber::OnMessage));
  bus.AddListener(MessageType::StartSlider, on(pair[0]));
  bus.SendMessage(MessageType::StartSlider);
  EXPECT_EQ(calls, (std::vector<std::string>{"subscriber", "removed-later"}));
}

TEST_F(BusTest, EveryListenerGetsTheSameMessageWithTheSendersParams) {
  std::vector<const Message*> seen;
  struct Seer {
    std::vector<const Message*>* seen;
    // Only the address is kept, for comparison; the message itself is not read after the send.
    void OnMessage(Message& m) { seen->push_back(&m); }
  } s1{&seen}, s2{&seen};
  bus.AddListener(7, EventListenerDelegate(&s1, &Seer::OnMessage));
  bus.AddListener(7, EventListenerDelegate(&s2, &Seer::OnMessage));
  auto params = std::make_shared<const ParamArray>(ParamArray{Value(std::string("a")), Value(2)});
  // Copying the shared pointer keeps the parameter array alive after the message is gone. The
  // comparison further down is between pointers, so an equal copy of the array would fail.
  struct Keeper {
    Params* out;
    void OnMessage(Message& m) { *out = m.Params_; }
  };
  Params received;
  Keeper keeper{&received};
  bus.AddListener(7, EventListenerDelegate(&keeper, &Keeper::OnMessage));
  bus.SendMessage(7, params);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(received, params) << "the sender's own array, not a copy";
}

// A missing sender and missing or empty parameters are printed as null. An empty value inside a
// list is printed as nothing, which leaves the two spaces before the last bracket.
TEST(MessageText, FollowsTheLogFormat) {
  EXPECT_EQ(Message(4).ToString(), "4 [ null ]  [ null ] ");
  auto params = std::make_shared<const ParamArray>(ParamArray{Value("a"), Value(2), Value()});
  EXPECT_EQ(Message(4, Value("S"), params).ToString(), "4 [ S ]  [ a , 2 ,  ] ");
  EXPECT_EQ(Message(4, Value(), std::make_shared<const ParamArray>()).ToString(), "4 [ null ]  [ null ] ");
}

struct Car : engine::Behaviour<Car> {
  int heard = 0;
  void OnMessage(Message&) { ++heard; }
};

// The component never unsubscribes, so the delegate has to notice by itself that its target is
// gone. The frame after Destroy carries out the removal, and car must not be read from then on.
TEST_F(BusTest, AListenerOfADestroyedComponentIsNeverCalled) {
  engine::World world;
  Car* car = world.CreateGameObject()->AddComponent<Car>();
  bus.AddListener(MessageType::GameWin, EventListenerDelegate(car, &Car::OnMessage));
  bus.SendMessage(MessageType::GameWin);
  EXPECT_EQ(car->heard, 1);
  world.Destroy(car->gameObject());
  world.Frame(1.0f / 60);
  bus.SendMessage(MessageType::GameWin);  // would touch freed memory if it called through
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace Korvane
