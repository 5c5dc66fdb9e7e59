// The autoplay driver's lapses of attention: rare, short, the same for the same seed, and
// while one lasts the finger drifts on the way it was going.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/autoplay/attention.h"

namespace autoplay {
namespace {

constexpr int kHourOfFrames = 60 * 60 * 60;

// The frames of an hour's racing in which the driver looks away, its hand moving `move`.
std::vector<int> LapseFrames(uint64_t seed, float move) {
  Attention attention(seed);
  std::vector<int> frames;
  for (int frame = 0; frame < kHourOfFrames; ++frame) {
    attention.Move(move);
    if (attention.lookingAway()) frames.push_back(frame);
  }
  return frames;
}

TEST(Attention, LapsesAreRareShortAndTheSameForTheSameSeed) {
  const std::vector<int> lapses = LapseFrames(3, 0.1f);
  EXPECT_EQ(lapses, LapseFrames(3, 0.1f));
  EXPECT_NE(lapses, LapseFrames(4, 0.1f));
  // About three a minute of half a second to 1.3 s: between 1 % and 8 % of the frames.
  EXPECT_GT(lapses.size(), kHourOfFrames / 100);
  EXPECT_LT(lapses.size(), kHourOfFrames * 8 / 100);
  int longest = 0;
  for (size_t i = 0, run = 0; i < lapses.size(); ++i) {
    run = (i > 0 && lapses[i] == lapses[i - 1] + 1) ? run + 1 : 1;
    longest = std::max(longest, static_cast<int>(run));
  }
  EXPECT_LE(longest, 2 * Attention::kLongestLapseFrames) << "two lapses can meet, never more";
}

TEST(Attention, WhileLookingAwayTheFingerDriftsOnTheWayItWasGoing) {
  const struct {
    float lastMove;
    float drift;  // the size of the move during the lapse
  } cases[] = {{0.2f, 0.2f}, {-0.15f, 0.15f}, {0.0f, Attention::kSlowestDrift}};
  for (const auto& c : cases) {
    Attention attention(7);
    float lapseMove = 0.0f;
    for (int frame = 0; frame < kHourOfFrames && !attention.lookingAway(); ++frame)
      lapseMove = attention.Move(c.lastMove);
    ASSERT_TRUE(attention.lookingAway());
    EXPECT_FLOAT_EQ(std::abs(lapseMove), c.drift) << "last move " << c.lastMove;
    if (c.lastMove != 0.0f) {
      EXPECT_GT(lapseMove * c.lastMove, 0.0f) << "the same way as before";
    }
    // The hand it meant to move is not what moves the car until the lapse is over.
    EXPECT_FLOAT_EQ(attention.Move(-5.0f), lapseMove);
  }
}

}  // namespace
}  // namespace autoplay
