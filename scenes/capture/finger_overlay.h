// The finger the recorded footage shows steering: a cartoon hand under the pointer that
// presses in while the screen is held and lifts on release, a ring that spreads from under
// its tip on each release, and the caption that comes up on the first release and stays.
#pragma once

namespace scenes {

// Builds "FingerCanvas" over every other canvas of the scene, with the two finger overlays
// (MovieFingerCtrl on the hand, MovieFinger3DCtrl on the ring).
void BuildFingerOverlay();

}  // namespace scenes
