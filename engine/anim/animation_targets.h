// The objects a player's clips drive, found by name path under the animated object, and
// the blended pose being built for them this frame. Paths are looked up when a clip is
// bound and again only when a target is destroyed or leaves the animated tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_values.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/transform.h"

namespace engine {

// Where one curve of a clip writes: a target and its property, or a named float.
struct CurveSlot {
  int target = -1;   // index of the target object
  int channel = -1;  // the property's index, or the float's index for Float curves
};

class AnimationTargets {
 public:
  // Fills slots with one entry per curve of clip, adding targets for paths not seen yet.
  void Bind(const AnimationClip& clip, Transform& root, std::vector<CurveSlot>& slots);
  // Looks paths up again for targets that were destroyed or moved out from under root.
  void Refresh(Transform& root);

  void BeginPose();
  void Accumulate(const ClipCurve& curve, CurveSlot slot, float value, float weight);
  // Writes the pose: a property with a total weight under one keeps that much of its
  // current value, so scripts own whatever the clips leave alone.
  void Apply();

  Transform* target(int index) const { return targets_[static_cast<size_t>(index)].transform.get(); }

 private:
  static constexpr int kChannels = kTransformChannelCount + 1;  // the transform's and the active flag
  struct Target {
    std::string path;
    Handle<Transform> transform;
    float value[kChannels] = {};
    float weight[kChannels] = {};
  };
  struct FloatTarget {
    int target = -1;
    std::string name;
    Handle<AnimatedValues> values;
    int slot = -1;
    float value = 0.0f;
    float weight = 0.0f;
  };

  int TargetFor(std::string_view path, Transform& root);
  int FloatFor(int target, std::string_view name);
  static Transform* Resolve(const std::string& path, Transform& root);
  void ResolveValues(FloatTarget& value);
  static void ApplyTransform(Target& target, Transform& transform);
  static void ApplyActive(const Target& target, Transform& transform);

  std::vector<Target> targets_;
  std::vector<FloatTarget> floats_;
};

}  // namespace engine
