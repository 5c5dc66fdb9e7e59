// The layout every race car shares. A car is a small tree of objects:
//   root ("Player"-tagged for the player; collider on layer "DestinationCheck"):
//        PathFollower, and PlayerController + SpeedController, or AICar + AicarShow
//     lateral carrier (local x = offset across the road; x < 0 is the left half)
//       body ... "Collision" object with CarCollision, whose children "Left", "Right"
//       and "Back" are trigger boxes on layer "Collision"
// Components of one car reach each other through the members declared in these headers.
#pragma once

// Which way a car is moving across the road, as CarCollision::state holds it.
enum LateralHeading : int {
  kHeadingLeft = 0,      // towards negative x
  kHeadingRight = 1,     // towards positive x
  kHeadingStraight = 2,  // not moving sideways
};
