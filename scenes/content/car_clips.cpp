#include "scenes/content/car_clips.h"

#include <initializer_list>
#include <utility>

namespace scenes {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::KeyInterpolation;

// A loop through the given values, evenly spaced over the clip and back to the first.
AnimationCurve Loop(float length, std::initializer_list<float> values) {
  AnimationCurve curve;
  const float step = length / static_cast<float>(values.size());
  float time = 0.0f;
  for (float value : values) {
    curve.AddKey({time, value, KeyInterpolation::Smooth});
    time += step;
  }
  curve.AddKey({length, *values.begin(), KeyInterpolation::Smooth});
  return curve;
}

struct Motion {
  AnimatedProperty property;
  std::initializer_list<float> values;
};

// Every moving clip keys the same properties; those it leaves still are held at rest.
AnimationClip LoopClip(const char* name, float length, std::initializer_list<Motion> motions) {
  AnimationClip clip(name, length, engine::WrapMode::Loop);
  const std::pair<AnimatedProperty, float> rest[] = {{AnimatedProperty::PositionY, 0.0f},
                                                      {AnimatedProperty::RotationX, 0.0f},
                                                      {AnimatedProperty::RotationY, 0.0f},
                                                      {AnimatedProperty::RotationZ, 0.0f},
                                                      {AnimatedProperty::ScaleY, 1.0f},
                                                      {AnimatedProperty::ScaleZ, 1.0f}};
  for (const auto& [property, value] : rest) clip.SetCurve("", property, AnimationCurve::Constant(value));
  for (const Motion& motion : motions) clip.SetCurve("", motion.property, Loop(length, motion.values));
  return clip;
}

}  // namespace

engine::Animation* AddCarAnimations(engine::GameObject* mount) {
  auto* animation = mount->AddComponent<engine::Animation>();
  animation->playAutomatically = false;
  // Waiting on the grid, the engine idles: the body rises and settles a few centimetres.
  animation->AddClip(LoopClip("CarIdle", 1.6f, {{AnimatedProperty::PositionY, {0.0f, 0.05f}}}));
  // Driving, the nose lifts a little under power and the body sways from side to side.
  animation->AddClip(LoopClip("CarMove", 1.2f,
                              {{AnimatedProperty::RotationX, {-2.0f, -1.2f}},
                               {AnimatedProperty::RotationZ, {1.5f, 0.0f, -1.5f, 0.0f}},
                               {AnimatedProperty::PositionY, {0.0f, 0.02f}}}));
  // At top speed the body stretches along the road and crouches, pulsing with the rush. The
  // stretch holds steady: the contact boxes ride on the body, and a length that pulsed would
  // touch and leave a car close behind over and over.
  animation->AddClip(LoopClip("CarSpeedMax", 0.4f,
                              {{AnimatedProperty::ScaleZ, {1.06f}},
                               {AnimatedProperty::ScaleY, {0.94f, 0.97f}},
                               {AnimatedProperty::RotationX, {-3.0f, -2.5f}}}));
  return animation;
}

std::shared_ptr<const engine::AnimationClip> CarLoseClip() {
  AnimationClip clip("Lose", 1.2f, engine::WrapMode::Once);
  clip.SetCurve("", AnimatedProperty::PositionY,
                {{0.0f, 0.0f, KeyInterpolation::Smooth}, {0.45f, 1.6f, KeyInterpolation::Smooth}, {1.0f, 0.0f}});
  clip.SetCurve("", AnimatedProperty::RotationZ,
                {{0.0f, 0.0f, KeyInterpolation::Smooth}, {1.0f, 180.0f, KeyInterpolation::Linear}, {1.2f, 180.0f}});
  clip.SetCurve("", AnimatedProperty::RotationX, AnimationCurve::Constant(0.0f));
  clip.SetCurve("", AnimatedProperty::RotationY, AnimationCurve::Smooth(0.0f, 0.0f, 1.0f, 25.0f));
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace scenes
