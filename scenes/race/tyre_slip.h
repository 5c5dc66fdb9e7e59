// The scene's own script that tells a car's wheels when its tyres slide: the car's body is
// thrown across the road faster than a tyre rolls sideways, by a hard steer at speed or a
// shove from another car. Its wheels then lay skid marks, darker the faster the slide.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "game/feedback/skidmarks.h"
#include "game/feedback/wheel_skid.h"
#include "game/race/path_follower.h"

namespace scenes {

class TyreSlip final : public engine::Behaviour<TyreSlip> {
 public:
  // Sideways units per second at which the tyres start to slide: a flick of the finger or a
  // shove (a rival's lane change makes 6, an easy steer 12). Once sliding, the tyres grip
  // again below kEndSlide, which is above a rival's lane change, so a shoved rival that
  // goes on changing lane ends its mark; in between the mark fades out.
  static constexpr float kStartSlide = 14.0f;
  static constexpr float kEndSlide = 7.0f;
  // A car slower than this along the road leaves no mark, however it is pushed.
  static constexpr float kLeastSpeed = 5.0f;

  void Update() override;

  engine::Handle<engine::Transform> carrier;  // the lateral carrier: its sideways motion is the slide
  engine::Handle<PathFollower> follower;      // the car's motion along the road
  engine::Handle<Skidmarks> skidmarks;        // the race's marks, handed to every wheel of the car
  float slide = 0.0f;                         // sideways speed over the last frame, units a second
  bool sliding = false;                       // the wheels are laying marks

 private:
  // The body, and with it the wheels, is made when the race's objects start (a rival's by its
  // rivals show), so they are looked for at the first frame.
  void FindWheels();
  // The carrier's speed across the road over the last frame, right positive.
  float SidewaysSpeed(const engine::Transform& moved);

  std::vector<engine::Handle<WheelSkid>> wheels;
  bool wheelsFound = false;
  bool havePlace = false;
  engine::Vector3 lastPlace{0.0f};
  float lastSideways = 0.0f;
};

}  // namespace scenes
