// Keeps the exploded view's labels readable where their parts crowd together on screen or
// stand near its edge: each label's name tab is slid in from an edge it would be cut by, and
// lifted just high enough above the tabs below it that no two overlap, while the label itself
// stays on its part's point.
#pragma once

#include <span>

#include <glm/vec2.hpp>

// `points` are the labels' points on a container `width` wide, `tab` the size of a name tab
// (every label is a copy of one template, so all tabs are alike), `gap` the room kept between
// two tabs. Writes how far each label's tab moves from above its point into `offsets`, using
// `order` as room to sort in; all three spans are as long as `points`. A tab slides sideways
// half its width at most, so it always stands over its point; the lowest label is never
// lifted, and the result depends only on where the points are, not on the labels' order.
void SpreadLabels(std::span<const glm::vec2> points, float width, glm::vec2 tab, float gap, std::span<int> order,
                  std::span<glm::vec2> offsets);

// Where a tab's shown lift stands after a frame of `seconds` on its way to `target`: when two
// points pass each other's height as the camera turns, the lifts they are given swap at once,
// and the tabs glide to them over about a quarter of a second instead of hopping a tab high.
float EaseLift(float shown, float target, float seconds);
