// The exploded view's crowded labels: each tab is lifted just clear of those below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/showroom/label_spread.h"

namespace {

constexpr glm::vec2 kTab{170.0f, 44.0f};
constexpr float kGap = 6.0f;

std::vector<float> Lifts(const std::vector<glm::vec2>& points) {
  std::vector<int> order(points.size());
  std::vector<float> lifts(points.size(), -1.0f);
  SpreadLabels(points, kTab, kGap, order, lifts);
  return lifts;
}

TEST(SpreadLabelsTest, LiftsOnlyTheTabsThatWouldCoverOneBelow) {
  struct Case {
    const char* what;
    std::vector<glm::vec2> points;
    std::vector<float> lifts;
  };
  const Case cases[] = {
      {"apart", {{100, 400}, {400, 400}, {100, 600}}, {0, 0, 0}},
      {"just clear side by side", {{100, 400}, {276, 400}}, {0, 0}},
      {"on one point", {{300, 500}, {300, 500}}, {0, 50}},
      {"three on one point", {{300, 500}, {300, 500}, {300, 500}}, {0, 50, 100}},
      {"the higher one rises, whichever comes first", {{320, 530}, {300, 500}}, {20, 0}},
      {"a rise that meets a third goes over it too", {{300, 500}, {330, 520}, {400, 560}}, {0, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<float> lifts = Lifts(c.points);
    for (size_t j = 0; j < lifts.size(); ++j) EXPECT_NEAR(lifts[j], c.lifts[j], 1e-4f) << j;
  }
}

// A crowd of labels scattered over a phone's screen: after the pass no two tabs overlap, and
// the labels given in another order get the same lifts.
TEST(SpreadLabelsTest, NoTwoTabsOfACrowdOverlapWhateverOrderTheyComeIn) {
  std::vector<glm::vec2> points;
  unsigned seed = 12345;
  const auto next = [&seed](float range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 10000u) / 10000.0f * range;
  };
  for (int j = 0; j < 12; ++j) points.push_back({next(400.0f) + 100.0f, next(200.0f) + 400.0f});
  const std::vector<float> lifts = Lifts(points);
  for (size_t a = 0; a < points.size(); ++a) {
    EXPECT_GE(lifts[a], 0.0f);
    for (size_t b = a + 1; b < points.size(); ++b) {
      const bool apartX = std::abs(points[a].x - points[b].x) >= kTab.x + kGap - 1e-3f;
      const bool apartY = std::abs(points[a].y + lifts[a] - points[b].y - lifts[b]) >= kTab.y + kGap - 1e-3f;
      EXPECT_TRUE(apartX || apartY) << a << " and " << b;
    }
  }
  std::vector<glm::vec2> reversed(points.rbegin(), points.rend());
  std::vector<float> again = Lifts(reversed);
  std::reverse(again.begin(), again.end());
  EXPECT_EQ(again, lifts);
}

}  // namespace
