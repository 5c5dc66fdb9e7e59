// The offline publisher SDK: ready on the frame after Initialize, once, and never when told.
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/publisher_sdk.h"

namespace engine {
namespace {

// The test framework builds a new fixture for each test, so no listener or ready state carries
// over.
class PublisherSdkTest : public testing::Test {
 protected:
  PublisherSdk sdk;
};

TEST_F(PublisherSdkTest, ReadyOnTheFirstTickAfterInitializeAndOnlyOnce) {
  int calls = 0;
  sdk.AddReadyListener([&calls] { ++calls; });
  sdk.Tick();
  sdk.Tick();
  EXPECT_EQ(calls, 0) << "ready before Initialize";
  EXPECT_FALSE(sdk.ready());

  sdk.Initialize();
  EXPECT_EQ(calls, 0) << "ready in the same frame as Initialize";
  sdk.Tick();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sdk.ready());
  // Initializing again once ready must not announce readiness a second time.
  sdk.Initialize();
  sdk.Tick();
  sdk.Tick();
  EXPECT_EQ(calls, 1);
}

TEST_F(PublisherSdkTest, ListenersRunInOrderAndLateOnesOnTheNextTick) {
  std::vector<int> order;
  sdk.AddReadyListener([&] {
    order.push_back(1);
    // Added while the listeners are being run, so the running pass must cope with the list growing
    // and leave the newcomer for the next tick.
    sdk.AddReadyListener([&] { order.push_back(3); });
  });
  sdk.AddReadyListener([&] { order.push_back(2); });
  sdk.Initialize();
  sdk.Tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  sdk.AddReadyListener([&] { order.push_back(4); });
  sdk.Tick();
  // 3 was added during the first tick and 4 after it; both run on the second, in the order they
  // were added.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  sdk.Tick();
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(PublisherSdkTest, NeverBehaviourStaysNotReadyAndResetStartsAgain) {
  int calls = 0;
  sdk.SetReadyBehaviour(ReadyBehaviour::Never);
  sdk.AddReadyListener([&calls] { ++calls; });
  sdk.Initialize();
  for (int frame = 0; frame < 10; ++frame) sdk.Tick();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(sdk.ready());
  // Initialized and ready are separate states: here the first holds without the second.
  EXPECT_TRUE(sdk.initialized());

  sdk.Reset();
  sdk.Initialize();
  sdk.Tick();
  EXPECT_EQ(calls, 0) << "Reset keeps no listeners";
  EXPECT_TRUE(sdk.ready()) << "Reset goes back to ready on the next frame";
}

}  // namespace
}  // namespace engine
