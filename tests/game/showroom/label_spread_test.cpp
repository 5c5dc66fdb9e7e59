// The exploded view's crowded labels: each tab is lifted just clear of those below it, and
// slid in from the screen's edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/showroom/label_spread.h"

namespace {

// Two tabs are clear of each other when their centres are 170 + 6 = 176 apart across or 44 + 6 =
// 50 apart in height; the expected offsets below follow from these sums.
constexpr glm::vec2 kTab{170.0f, 44.0f};
constexpr float kGap = 6.0f;
constexpr float kWidth = 720.0f;

std::vector<glm::vec2> Offsets(const std::vector<glm::vec2>& points) {
  std::vector<int> order(points.size());
  // Filled with -1, a value no lift may have, so that an entry the pass fails to write shows up as
  // a wrong offset.
  std::vector<glm::vec2> offsets(points.size(), glm::vec2(-1.0f));
  SpreadLabels(points, kWidth, kTab, kGap, order, offsets);
  return offsets;
}

TEST(SpreadLabelsTest, LiftsOnlyTheTabsThatWouldCoverOneBelowAndSlidesInThoseAtTheEdge) {
  struct Case {
    const char* what;
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> offsets;
  };
  // Sliding comes before lifting. In the last case the tabs start 180 apart, which is clear, but
  // the first slides from 20 to 85 to fit its half width of 85; now 115 apart, the second must
  // rise by 50. Among labels of equal height the first given stays down.
  const Case cases[] = {
      {"apart", {{100, 400}, {400, 400}, {100, 600}}, {{0, 0}, {0, 0}, {0, 0}}},
      {"just clear side by side", {{100, 400}, {276, 400}}, {{0, 0}, {0, 0}}},
      {"on one point", {{300, 500}, {300, 500}}, {{0, 0}, {0, 50}}},
      {"three on one point", {{300, 500}, {300, 500}, {300, 500}}, {{0, 0}, {0, 50}, {0, 100}}},
      {"the higher one rises, whichever comes first", {{320, 530}, {300, 500}}, {{0, 20}, {0, 0}}},
      {"a rise that meets a third goes over it too", {{300, 500}, {330, 520}, {400, 560}},
       {{0, 0}, {0, 30}, {0, 40}}},
      {"near each edge", {{40, 500}, {700, 500}}, {{45, 0}, {-65, 0}}},
      {"off the screen, by half a tab at most", {{-200, 500}, {1000, 500}}, {{85, 0}, {-85, 0}}},
      {"slid in, it may meet another", {{20, 500}, {200, 500}}, {{65, 0}, {0, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<glm::vec2> offsets = Offsets(c.points);
    for (size_t j = 0; j < offsets.size(); ++j) {
      EXPECT_NEAR(offsets[j].x, c.offsets[j].x, 1e-4f) << j;
      EXPECT_NEAR(offsets[j].y, c.offsets[j].y, 1e-4f) << j;
    }
  }
}

// A crowd of labels scattered across a phone's screen: after the pass no two tabs overlap or
// leave the screen, and the labels given in another order get the same offsets.
TEST(SpreadLabelsTest, NoTwoTabsOfACrowdOverlapOrLeaveTheScreenWhateverOrderTheyComeIn) {
  std::vector<glm::vec2> points;
  // A fixed seed gives the same crowd on every run, so a failure can be repeated. The unsigned
  // arithmetic wraps by definition.
  unsigned seed = 12345;
  const auto next = [&seed](float range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<float>((seed >> 8) % 10000u) / 10000.0f * range;
  };
  for (int j = 0; j < 12; ++j) points.push_back({next(kWidth), next(200.0f) + 400.0f});
  const std::vector<glm::vec2> offsets = Offsets(points);
  for (size_t a = 0; a < points.size(); ++a) {
    EXPECT_GE(offsets[a].y, 0.0f);
    const glm::vec2 tabA = points[a] + offsets[a];
    // The points lie within the screen's width, so a slide of at most half a tab is enough to
    // bring a whole tab inside.
    EXPECT_GE(tabA.x - kTab.x * 0.5f, -1e-3f) << "inside the screen";
    EXPECT_LE(tabA.x + kTab.x * 0.5f, kWidth + 1e-3f) << "inside the screen";
    for (size_t b = a + 1; b < points.size(); ++b) {
      const glm::vec2 tabB = points[b] + offsets[b];
      const bool apartX = std::abs(tabA.x - tabB.x) >= kTab.x + kGap - 1e-3f;
      const bool apartY = std::abs(tabA.y - tabB.y) >= kTab.y + kGap - 1e-3f;
      EXPECT_TRUE(apartX || apartY) << a << " and " << b;
    }
  }
  std::vector<glm::vec2> reversed(points.rbegin(), points.rend());
  std::vector<glm::vec2> again = Offsets(reversed);
  std::reverse(again.begin(), again.end());
  // The offsets are put back in the first order and compared exactly. This needs a crowd without
  // two labels on one point, because such a tie is settled by the order given.
  EXPECT_EQ(again, offsets);
}

}  // namespace
