// Sequences place their children on one clock and end as one.
#include <gtest/gtest.h>

#include "tests/engine/tween/tween_world.h"

namespace engine {
namespace {

using SequenceTest = TweenWorld;

// On the clock, x moves from 0 to 0.5 s with y joined over its first 0.25 s, the pause lasts until
// 0.75 s, and the second x move ends at 1.25 s.
TEST_F(SequenceTest, ChildrenRunAtTheirPlacesAndEachStartsWhereTheLastLeftOff) {
  Transform* panel = NewTransform("Panel");
  double callbackAt = -1.0;
  int completions = 0;
  float xWhenComplete = 0.0f;
  tweens->defaultEase = Ease::Linear;
  Sequence sequence = Tweens::NewSequence()
                          .Append(Tweens::LocalMoveX(panel, 1.0f, 0.5f))
                          .Join(Tweens::LocalMoveY(panel, 2.0f, 0.25f))
                          .AppendInterval(0.25f)
                          .AppendCallback([&] { callbackAt = world.time().time; })
                          .Append(Tweens::LocalMoveX(panel, 3.0f, 0.5f))
                          .OnComplete([&] {
                            ++completions;
                            xWhenComplete = panel->localPosition().x;
                          });
  EXPECT_EQ(sequence.cursor(), 1.25f);
  // A step of 0.125 s is exact in binary, so the sums can be compared with EXPECT_EQ. After 0.25 s
  // the x move is halfway and the shorter y move is done.
  RunFrames(2, 0.125f);
  EXPECT_EQ(panel->localPosition(), glm::vec3(0.5f, 2.0f, 0.0f));
  RunFrames(4, 0.125f);  // 0.75 s: the pause is over, the callback due
  EXPECT_EQ(callbackAt, 0.75);
  EXPECT_EQ(panel->localPosition().x, 1.0f);
  // At 1.0 s the second move is halfway from 1 to 3, which gives 2. Had it taken its start when it
  // was built, at x = 0, the result would be 1.5.
  RunFrames(2, 0.125f);
  EXPECT_EQ(panel->localPosition().x, 2.0f);
  EXPECT_EQ(completions, 0);
  // Runs on to 2.0 s, well past the end, so a completion that fired twice would show in the count.
  RunFrames(8, 0.125f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(xWhenComplete, 3.0f);
  EXPECT_EQ(tweens->TotalPlaying(), 0u);
}

TEST_F(SequenceTest, KillingASequenceEndsItsChildrenWithOrWithoutCompleting) {
  for (const bool complete : {false, true}) {
    Transform* panel = NewTransform("Panel");
    int calls = 0;
    const TweenHandle sequence = Tweens::NewSequence()
                                     .Append(Tweens::LocalMoveX(panel, 1.0f, 0.5f))
                                     .AppendCallback([&] { ++calls; })
                                     .Append(Tweens::Scale(panel, glm::vec3(2.0f), 0.5f))
                                     .OnComplete([&] { ++calls; });
    RunFrames(1, 0.125f);
    // A kill without completing must leave the panel here, even after ten more frames.
    const float x = panel->localPosition().x;
    EXPECT_EQ(Tweens::Kill(sequence, complete), 1);
    RunFrames(10, 0.125f);
    // Completing runs both the appended callback and OnComplete, hence 2, although neither was due
    // at 0.125 s.
    EXPECT_EQ(calls, complete ? 2 : 0) << "complete " << complete;
    EXPECT_EQ(panel->localPosition().x, complete ? 1.0f : x) << "complete " << complete;
    EXPECT_EQ(panel->localScale(), glm::vec3(complete ? 2.0f : 1.0f)) << "complete " << complete;
    EXPECT_EQ(tweens->TotalPlaying(), 0u);
  }
}

// Both sequences move the same survivor, one along x and the other along y, so each axis shows
// which sequence ran.
TEST_F(SequenceTest, ADeadChildStopsAloneButADeadLinkStopsTheWholeSequence) {
  GameObject* doomed = world.CreateGameObject("Doomed");
  Transform* survivor = NewTransform("Survivor");
  GameObject* owner = world.CreateGameObject("Owner");
  int completions = 0;
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveX(&doomed->transform(), 1.0f, 0.25f))
      .Append(Tweens::LocalMoveX(survivor, 1.0f, 0.25f))
      .OnComplete([&] { ++completions; });
  int linkedCalls = 0;
  Tweens::NewSequence()
      .Append(Tweens::LocalMoveY(survivor, 1.0f, 0.25f))
      .AppendCallback([&] { ++linkedCalls; })
      .OnComplete([&] { ++linkedCalls; })
      .SetLink(owner);
  // Both objects go before the first frame, so the linked sequence must not move y at all.
  Destroy(doomed);
  Destroy(owner);
  RunFrames(8, 0.125f);
  EXPECT_EQ(survivor->localPosition().x, 1.0f);
  // The lost child does not cancel the sequence: the later move still runs and completion is still
  // reported once.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(linkedCalls, 0);
  EXPECT_EQ(survivor->localPosition().y, 0.0f);
  EXPECT_EQ(tweens->TotalPlaying(), 0u);
}

}  // namespace
}  // namespace engine
