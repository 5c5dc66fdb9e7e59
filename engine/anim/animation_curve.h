// A float that changes over time, given by keyframes: the shape every animated property
// follows. Each key says how to reach the next one (straight, eased or held).
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// How the value travels from a key to the one after it.
enum class KeyInterpolation {
  Linear,    // a straight line
  Smooth,    // a Hermite curve with tangents worked out from the neighbouring keys
  Constant,  // holds this key's value until the next key is reached
};

struct Keyframe {
  float time = 0.0f;   // seconds from the start of the clip
  float value = 0.0f;  // what the property reads at that time
  KeyInterpolation interpolation = KeyInterpolation::Linear;  // towards the next key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve Smooth(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve Constant(float value);

  // Adds a key, or replaces the key already at that time.
  void AddKey(const Keyframe& key);
  void SetInterpolation(KeyInterpolation interpolation);
  const std::vector<Keyframe>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  float lastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // The value at time; before the first key the first value, after the last the last one.
  float Evaluate(float time) const;

 private:
  void ComputeTangents();

  std::vector<Keyframe> keys_;
  // Slope at each key for smooth segments, in value per second.
  std::vector<float> tangents_;
};

}  // namespace engine
