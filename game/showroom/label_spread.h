// Keeps the exploded view's labels readable where their parts crowd together on screen: each
// label's name tab is lifted just high enough above the tabs below it that no two overlap,
// while the label itself stays on its part's point.
#pragma once

#include <span>

#include <glm/vec2.hpp>

// `points` are the labels' points on the container, `tab` the size of a name tab (every label
// is a copy of one template, so all tabs are alike), `gap` the room kept between two tabs.
// Writes each label's lift into `lifts`, using `order` as room to sort in; all three spans
// are as long as `points`. The lowest label is never lifted, so the result does not depend
// on the order the labels come in, only on where their points are.
void SpreadLabels(std::span<const glm::vec2> points, glm::vec2 tab, float gap, std::span<int> order,
                  std::span<float> lifts);
