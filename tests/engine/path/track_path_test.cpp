/*
 * Tests the track that owns a Bezier shape, its sampled path and a list of change listeners. An
 * accepted edit first resamples the path and then calls the listeners, so a callback can already
 * read the new samples. Several tests change the listener list, or the track itself, from inside a
 * callback, which is where the order of these steps matters most.
 */
#include "engine/path/track_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/math/near.h"
#include "tests/engine/path/shapes.h"

namespace engine {
namespace {

// Each test gets a fresh six-anchor loop without listeners, so valid anchor indices run from 0 to
// 5.
class TrackPathTest : public ::testing::Test {
 protected:
  TrackPathTest() : track_(BezierPath::Smooth(testing::CirclePoints(10.0f, 6))) {}
  TrackPath track_;
};

TEST_F(TrackPathTest, EachEditResamplesThenNotifiesOnce) {
  int calls = 0;
  float lengthSeen = 0.0f;
  track_.AddChangedListener([&] {
    ++calls;
    lengthSeen = track_.vertexPath().length();
  });
  const float before = track_.vertexPath().length();

  ASSERT_TRUE(track_.MoveAnchor(0, {20, 0, 0}));
  EXPECT_EQ(calls, 1);
  EXPECT_GT(lengthSeen, before) << "listeners see the new samples";

  track_.SetAnchors(testing::CirclePoints(5.0f, 6));
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(lengthSeen, 2.0f * kPi * 5.0f, 0.1f);

  ASSERT_TRUE(track_.SetAnchorUp(2, {0.1f, 1, 0}));
  track_.SetControlSpacing(0.3f);
  track_.SetSampleSpacing(1.0f);
  track_.SetShape(testing::StraightSquare(4.0f));
  // The four edits above add one call each to the earlier two. The last shape is a square of side
  // 4, hence the length of 16.
  EXPECT_EQ(calls, 6);
  EXPECT_NEAR(lengthSeen, 16.0f, 1e-4f);

  EXPECT_FALSE(track_.MoveAnchor(17, {0, 0, 0}));
  EXPECT_FALSE(track_.SetAnchorUp(-1, {0, 1, 0}));
  EXPECT_EQ(calls, 6) << "a refused edit tells nobody";
}

TEST_F(TrackPathTest, ListenersCanRemoveThemselvesAndOthersWhileCalled) {
  std::vector<char> order;
  int selfId = 0;
  int laterId = 0;
  // The callback captures selfId by reference because the id is assigned only after registration
  // returns; by the time an edit runs the callback, it holds the right value.
  selfId = track_.AddChangedListener([&] {
    order.push_back('a');
    track_.RemoveChangedListener(selfId);
  });
  track_.AddChangedListener([&] {
    order.push_back('b');
    track_.RemoveChangedListener(laterId);
    track_.AddChangedListener([&] { order.push_back('n'); });
  });
  laterId = track_.AddChangedListener([&] { order.push_back('c'); });

  track_.MoveAnchor(1, {0, 0, 12});
  EXPECT_EQ(order, (std::vector<char>{'a', 'b'})) << "removed before its turn, added ones wait";
  order.clear();
  track_.MoveAnchor(1, {0, 0, 13});
  // The second round runs the 'n' added in the first. The further 'n' that 'b' adds during this
  // round has to wait, so only one appears.
  EXPECT_EQ(order, (std::vector<char>{'b', 'n'}));
}

TEST_F(TrackPathTest, AListenerMayEditThePathAgain) {
  int calls = 0;
  track_.AddChangedListener([&] {
    // The counter lets only the first call edit again; without it each edit would trigger another
    // without end. The inner edit brings the second notification.
    if (++calls == 1) track_.MoveAnchor(0, {15, 0, 0});
  });
  track_.MoveAnchor(0, {12, 0, 0});
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(testing::VectorNear(track_.vertexPath().GetPointAtDistance(0.0f), {15, 0, 0}, 1e-5f));
}

TEST_F(TrackPathTest, RemovedListenersStayQuiet) {
  int calls = 0;
  const int id = track_.AddChangedListener([&] { ++calls; });
  track_.RemoveChangedListener(id);
  // Removing an id that no listener holds has no effect.
  track_.RemoveChangedListener(id + 100);
  track_.SetSampleSpacing(0.5f);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
