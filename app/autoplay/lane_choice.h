// How the autoplay driver steers: the lateral place to aim for (on the road, clear of the
// cars ahead) and the finger drag that moves the car towards it.
#pragma once

#include "app/autoplay/race_view.h"

namespace autoplay {

inline constexpr float kEdgeMargin = 1.2f;        // keep the car's centre this far inside the road's edge
inline constexpr float kPassingGap = 2.4f;        // centre to centre, across the road, to pass a car
inline constexpr float kLookAhead = 30.0f;        // cars further ahead than this do not matter yet
inline constexpr float kBesideReach = 3.0f;       // a car this near ahead or behind is beside the car
inline constexpr float kMaxStepPerFrame = 0.2f;   // lateral units a frame: a calm hand, 12 units a second

// The lateral offset to aim for: inside the road, away from cars ahead in the lane, without
// cutting across a car that is beside, and otherwise where the car already is.
float ChooseLateral(const RaceView& view);

// The lateral move to make this frame towards `target`, no more than kMaxStepPerFrame.
float StepTowards(float lateral, float target);

// Pixels of sideways drag that make the player's controller move the car by `move` units in
// one frame: it asks for 16 units per `pixelsPerStep` pixels and covers half of that.
float DragPixelsFor(float move, float pixelsPerStep);

}  // namespace autoplay
