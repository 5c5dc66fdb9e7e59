/*
 * Checks the rules of the showroom's event lists: the order of calls, what one removal takes away
 * and when a change made during a raise takes effect. The hub's lists are shared by all tests, so
 * the fixture records its subscriptions and TearDown takes them off; one left behind would be
 * called in a later test. The last test covers EventTriggerListener, which keeps a click list for
 * the object it sits on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/pointer_event.h"
#include "game/showroom/event_center.h"
#include "game/showroom/event_trigger_listener.h"

namespace {

using EventCenter::ConfigEvent;
using EventCenter::UIEvent;
using BoolCallback = EventCenter::EventCallback<bool>;

// A subscriber that writes its name into a shared log each time it is called.
struct Listener {
  std::string name;
  std::vector<std::string>* log;
  void Heard(bool) { log->push_back(name); }
  // Each call builds an equal callback, so a later call can remove what an earlier one subscribed.
  // It points at this listener, which must outlive the subscription.
  BoolCallback callback() { return BoolCallback::Of<&Listener::Heard>(this); }
};

struct EventHubTest : ::testing::Test {
  std::vector<std::string> log;
  Listener a{"a", &log}, b{"b", &log};
  std::vector<BoolCallback> subscribed;

  void Subscribe(Listener& listener) {
    UIEvent::SubscribeLightFlare(listener.callback());
    subscribed.push_back(listener.callback());
  }
  void TearDown() override {
    // Entries a test has already removed are still recorded here; removing them again does
    // nothing.
    for (const BoolCallback& callback : subscribed) UIEvent::UnsubscribeLightFlare(callback);
  }
};

TEST_F(EventHubTest, RaisingWithNobodySubscribedDoesNothing) {
  UIEvent::RaiseLightFlare(true);
  UIEvent::RaiseExplode(false);
  ConfigEvent::RaiseClickBody(true);
  ConfigEvent::RaiseClickColorWheel(engine::Color::red, engine::PointerEvent{});
  EventCenter::CameraEvent::RaiseCameraReachAngle(0, true);
  EventCenter::BillBoardEvent::RaiseShowBillBoard(true);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventHubTest, CallsInSubscriptionOrderAndOneRemovalTakesTheLastEqualEntry) {
  struct Case {
    const char* name;
    std::vector<int> removals;  // 0 removes a, 1 removes b
    std::vector<std::string> heard;
  };
  // Subscribed a, b, a: a is on the list twice.
  const Case cases[] = {
      {"nothing removed", {}, {"a", "b", "a"}},
      {"one removal of a takes the later a", {0}, {"a", "b"}},
      {"both a removed", {0, 0}, {"b"}},
      {"a third removal of a changes nothing", {0, 0, 0}, {"b"}},
      {"everything removed", {0, 0, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Subscribe(a);
    Subscribe(b);
    Subscribe(a);
    for (int removal : c.removals) {
      UIEvent::UnsubscribeLightFlare((removal == 0 ? a : b).callback());
    }
    log.clear();
    UIEvent::RaiseLightFlare(true);
    // The order tells which a was removed: from a, b, a, losing the later one leaves a, b, while
    // losing the first would leave b, a.
    EXPECT_EQ(log, c.heard);
    // Empties the hub by hand so that the next case starts with no subscribers. The framework
    // calls TearDown once more after the test, by then with nothing recorded.
    TearDown();
    subscribed.clear();
  }
}

TEST_F(EventHubTest, UnsubscribingWhatWasNeverSubscribedChangesNothing) {
  Subscribe(a);
  UIEvent::UnsubscribeLightFlare(b.callback());
  UIEvent::RaiseLightFlare(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

// Subscribes a newcomer, or takes itself off, while the event is being raised.
struct Changer {
  Listener* newcomer = nullptr;
  std::vector<std::string>* log;
  void Heard(bool) {
    log->push_back("changer");
    if (newcomer) UIEvent::SubscribeLightFlare(newcomer->callback());
    // Removes itself in the middle of its own call, so the raise must still reach the subscribers
    // after it.
    UIEvent::UnsubscribeLightFlare(BoolCallback::Of<&Changer::Heard>(this));
  }
};

TEST_F(EventHubTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  Changer changer{&b, &log};
  UIEvent::SubscribeLightFlare(BoolCallback::Of<&Changer::Heard>(&changer));
  Subscribe(a);
  // The changer subscribes b to the hub directly, bypassing Subscribe, so b is recorded here for
  // TearDown. The changer needs no record, as it takes itself off in the first raise.
  subscribed.push_back(b.callback());
  UIEvent::RaiseLightFlare(true);
  EXPECT_EQ(log, (std::vector<std::string>{"changer", "a"})) << "b waits for the next raise; a is still called";
  log.clear();
  UIEvent::RaiseLightFlare(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventHubTest, LabelFieldsAreCombinedAndRemovedInPlaceAndEmptyMeansNoList) {
  using EventCenter::BillBoardEvent;
  // A reference to the shared field itself, so every change below is what the raise sees. TearDown
  // does not cover this list; the test has to leave it empty.
  auto& field = BillBoardEvent::ShowBillBoardEvent;
  EXPECT_FALSE(field);
  field = field + a.callback();
  field += b.callback();
  BillBoardEvent::RaiseShowBillBoard(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  field -= a.callback();
  // The second removal finds no a and leaves b alone, so the size stays 1.
  field -= a.callback();
  EXPECT_EQ(field.size(), 1u);
  field = field - b.callback();
  EXPECT_FALSE(field) << "removing the only entry leaves no list";
}

struct Clicks {
  int count = 0;
  engine::GameObject* last = nullptr;
  void Clicked(engine::GameObject* go, const engine::PointerEvent&) {
    ++count;
    last = go;
  }
};

TEST(EventTriggerListenerTest, GetTwiceGivesOneListenerWhoseListsBothCallersShare) {
  engine::World world;
  engine::GameObject* part = world.CreateGameObject("BodyRoof");
  EventTriggerListener* first = EventTriggerListener::Get(part);
  first->OnPointerClick({});  // an empty list: nothing happens
  EventTriggerListener* second = EventTriggerListener::Get(part);
  EXPECT_EQ(first, second);
  std::vector<EventTriggerListener*> listeners;
  part->GetComponents(listeners);
  EXPECT_EQ(listeners.size(), 1u);

  Clicks clicks;
  using Callback = EventTriggerListener::VoidDelegate::Callback;
  first->onClick += Callback::Of<&Clicks::Clicked>(&clicks);
  second->onClick += Callback::Of<&Clicks::Clicked>(&clicks);
  second->OnPointerClick({});
  // One click gives two calls: both additions went to the same list, and equal callbacks are kept
  // as separate entries.
  EXPECT_EQ(clicks.count, 2);
  EXPECT_EQ(clicks.last, part);
  second->OnPointerDown({});
  EXPECT_EQ(clicks.count, 2) << "a press is not a click";
}

}  // namespace
