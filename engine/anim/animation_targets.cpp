/*
 * Binds clip curves to objects and named floats, then merges what several clips want into one
 * blended pose. Bind turns each curve into a pair of indexes, which stay good because the two
 * tables only grow. The player calls Refresh, then BeginPose, then Accumulate for each sampled
 * curve, then Apply. Accumulate sums both weighted values and weights, so Apply knows how much of
 * each property the clips cover.
 */
#include "engine/anim/animation_targets.h"

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

// Active comes right after the nine transform properties in AnimatedProperty, so the enum's value
// doubles as the channel index. Reordering the enum would break this.
constexpr int kActiveChannel = kTransformChannelCount;

// Weights of 1 or more are averaged out; below that the current value fills the gap. Current 10
// with one clip at 20 and weight 0.25 has sum 5 and gives 10 * 0.75 + 5 = 12.5.
float Blend(float current, float sum, float weight) {
  return weight >= 1.0f ? sum / weight : current * (1.0f - weight) + sum;
}

// Angles blend the short way round from the current value, so 350 and 10 meet at 0.
float BlendAngle(float current, float sum, float weight) {
  // Callers pass only weights above zero, so the division holds.
  const float target = sum / weight;
  return weight >= 1.0f ? target : current + DeltaAngle(current, target) * weight;
}

}  // namespace

void AnimationTargets::Bind(const AnimationClip& clip, Transform& root, std::vector<CurveSlot>& slots) {
  slots.clear();
  for (const ClipCurve& curve : clip.curves()) {
    const int target = TargetFor(curve.path, root);
    const int channel =
        curve.property == AnimatedProperty::Float ? FloatFor(target, curve.channel) : static_cast<int>(curve.property);
    slots.push_back({target, channel});
  }
}

int AnimationTargets::TargetFor(std::string_view path, Transform& root) {
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].path == path) return static_cast<int>(i);
  Target target;
  target.path = std::string(path);
  // When the path finds nothing the entry is stored all the same, so the curve has an index and
  // Refresh can fill the target in later.
  target.transform = Resolve(target.path, root);
  targets_.push_back(std::move(target));
  return static_cast<int>(targets_.size() - 1);
}

int AnimationTargets::FloatFor(int target, std::string_view name) {
  for (size_t i = 0; i < floats_.size(); ++i)
    if (floats_[i].target == target && floats_[i].name == name) return static_cast<int>(i);
  FloatTarget value;
  value.target = target;
  value.name = std::string(name);
  ResolveValues(value);
  floats_.push_back(std::move(value));
  return static_cast<int>(floats_.size() - 1);
}

Transform* AnimationTargets::Resolve(const std::string& path, Transform& root) {
  return path.empty() ? &root : root.Find(path);
}

void AnimationTargets::ResolveValues(FloatTarget& value) {
  // Cleared first, so that a missing target leaves an empty handle for Apply to skip and not the
  // previous object's values.
  value.values.reset();
  value.slot = -1;
  Transform* transform = target(value.target);
  if (!transform) return;
  GameObject* object = transform->gameObject();
  AnimatedValues* values = object->GetComponent<AnimatedValues>();
  // Added on demand, so a clip can write a float before any component has asked for it.
  if (!values) values = object->AddComponent<AnimatedValues>();
  value.values = values;
  value.slot = values->Slot(value.name);
}

void AnimationTargets::Refresh(Transform& root) {
  for (size_t i = 0; i < targets_.size(); ++i) {
    Target& target = targets_[i];
    Transform* current = target.transform.get();
    // A live target still under the root is kept without looking at its path, so renaming it does
    // not unbind it.
    if (current && current->IsChildOf(&root)) continue;
    Transform* found = Resolve(target.path, root);
    if (found == current) continue;
    target.transform = found;
    for (FloatTarget& value : floats_)
      if (value.target == static_cast<int>(i)) ResolveValues(value);
  }
  // Catches a target that is still in place but has lost its AnimatedValues, which the loop above
  // does not notice.
  for (FloatTarget& value : floats_)
    if (!value.values && target(value.target)) ResolveValues(value);
}

void AnimationTargets::BeginPose() {
  // A channel that no clip adds to stays at weight zero, which is how Apply knows to leave it
  // alone.
  for (Target& target : targets_)
    for (int c = 0; c < kChannels; ++c) target.value[c] = target.weight[c] = 0.0f;
  for (FloatTarget& value : floats_) value.value = value.weight = 0.0f;
}

void AnimationTargets::Accumulate(const ClipCurve& curve, CurveSlot slot, float value, float weight) {
  if (curve.property == AnimatedProperty::Float) {
    // For a float curve, channel is an index into floats_; for the others it is a position in the
    // target's own arrays.
    FloatTarget& target = floats_[static_cast<size_t>(slot.channel)];
    target.value += value * weight;
    target.weight += weight;
    return;
  }
  Target& target = targets_[static_cast<size_t>(slot.target)];
  target.value[slot.channel] += value * weight;
  target.weight[slot.channel] += weight;
}

void AnimationTargets::Apply() {
  for (Target& target : targets_) {
    Transform* transform = target.transform.get();
    if (!transform) continue;
    ApplyTransform(target, *transform);
    ApplyActive(target, *transform);
  }
  for (FloatTarget& value : floats_) {
    AnimatedValues* values = value.values.get();
    if (!values || value.weight <= 0.0f) continue;
    const float current = values->Get(value.name);
    values->SetAt(value.slot, Blend(current, value.value, value.weight));
  }
}

void AnimationTargets::ApplyTransform(Target& target, Transform& transform) {
  bool touched[3] = {false, false, false};  // position, rotation, scale
  bool rotationCovered = true;
  for (int c = 0; c < kTransformChannelCount; ++c) {
    if (target.weight[c] > 0.0f) touched[c / 3] = true;
    // Channels run in threes, so c / 3 is 1 for channels 3 to 5. One angle with a weight under 1
    // is enough to need the current rotation.
    if (c / 3 == 1 && target.weight[c] < 1.0f) rotationCovered = false;
  }
  // Axes are merged into a copy and set together, so an axis without a curve keeps its present
  // value.
  if (touched[0]) {
    Vector3 position = transform.localPosition();
    for (int axis = 0; axis < 3; ++axis)
      if (target.weight[axis] > 0.0f) position[axis] = Blend(position[axis], target.value[axis], target.weight[axis]);
    transform.SetLocalPosition(position);
  }
  if (touched[1]) {
    // Reading Euler angles back is lossy near straight up, so skip it when clips set all three.
    Vector3 euler = rotationCovered ? Vector3(0.0f) : EulerAngles(transform.localRotation());
    for (int axis = 0; axis < 3; ++axis) {
      const int c = 3 + axis;
      if (target.weight[c] > 0.0f) euler[axis] = BlendAngle(euler[axis], target.value[c], target.weight[c]);
    }
    transform.SetLocalRotation(Euler(euler));
  }
  if (touched[2]) {
    Vector3 scale = transform.localScale();
    for (int axis = 0; axis < 3; ++axis) {
      const int c = 6 + axis;
      if (target.weight[c] > 0.0f) scale[axis] = Blend(scale[axis], target.value[c], target.weight[c]);
    }
    transform.SetLocalScale(scale);
  }
}

void AnimationTargets::ApplyActive(const Target& target, Transform& transform) {
  const float weight = target.weight[kActiveChannel];
  if (weight <= 0.0f) return;
  // Any weight above zero decides the flag outright, since it cannot be partly on. On at weight
  // 0.7 against off at 0.3 averages 0.7, so the object is active.
  const bool active = target.value[kActiveChannel] / weight >= 0.5f;
  GameObject* object = transform.gameObject();
  if (object->activeSelf() != active) object->SetActive(active);
}

}  // namespace engine
