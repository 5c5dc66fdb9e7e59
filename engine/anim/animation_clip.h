// A named piece of animation built in code: curves that move, turn, scale, show or hide
// parts of an object tree (or drive a named float a component reads), plus timed events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/object.h"

namespace engine {

// What happens when the play head reaches the end of the clip.
enum class WrapMode {
  Once,          // shows the last pose and stops playing
  Loop,          // starts again from the beginning
  PingPong,      // runs backwards to the start, then forwards again
  ClampForever,  // holds the last pose and keeps playing
};

// The property of a target that a curve drives. Rotation is local Euler degrees.
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Active,  // the object's active flag: on at 0.5 and above, always stepped
  Float,   // a named value in the target's AnimatedValues, for materials and interface alpha
};

inline constexpr int kTransformChannelCount = 9;

struct ClipCurve {
  std::string path;  // names below the animated object joined by '/', "" for the object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string channel;  // the value's name when property is Float
  AnimationCurve curve;
};

struct ClipEvent {
  float time = 0.0f;               // seconds from the start of the clip
  std::function<void()> callback;  // what to do when the play head gets there
  ObjectId link;                   // when valid and destroyed, the event stays silent
};

class AnimationClip {
 public:
  // A length of zero or less means "up to the last key".
  explicit AnimationClip(std::string name, float length = 0.0f, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  float length() const;
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // Replaces the curve that already drives the same property of the same target.
  void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  void SetFloatCurve(std::string path, std::string channel, AnimationCurve curve);
  // The time is clamped into the clip. The link (often the component whose method the
  // callback calls) keeps the event from running once it is destroyed.
  void AddEvent(float time, std::function<void()> callback, const Object* link = nullptr);

  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<ClipEvent>& events() const { return events_; }

 private:
  void PutCurve(ClipCurve curve);

  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

// Where in the clip the play head is after running for time seconds.
float WrapClipTime(WrapMode mode, double time, float length);

}  // namespace engine
