#include "scenes/content/gesture_hand.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/mesh_object.h"
#include "scenes/content/picture.h"

namespace scenes {
namespace {

constexpr engine::Color kHandSkin = Rgb(250, 200, 158);
constexpr engine::Color kSleeve = Rgb(64, 118, 220);

// How far each joint of a finger bends, base to tip, when the finger is curled all the way.
constexpr std::array<float, 3> kCurlDegrees{78.0f, 96.0f, 70.0f};

struct FingerShape {
  const char* name;
  glm::vec3 base;                   // on the palm's top edge (the thumb: on its side)
  std::array<float, 3> segments;    // lengths, base to tip
  float halfWidth;
  float spreadDegrees;              // how far it fans out when the hand is spread
};

constexpr FingerShape kThumb{"Thumb", {0.6f, 0.3f, -0.04f}, {0.42f, 0.34f, 0.28f}, 0.15f, 0.0f};
constexpr FingerShape kFingers[4] = {
    {"Index", {0.44f, 1.22f, 0.0f}, {0.44f, 0.31f, 0.25f}, 0.13f, -10.0f},
    {"Middle", {0.15f, 1.24f, 0.0f}, {0.48f, 0.34f, 0.26f}, 0.135f, -2.0f},
    {"Ring", {-0.14f, 1.22f, 0.0f}, {0.44f, 0.31f, 0.25f}, 0.13f, 6.0f},
    {"Pinky", {-0.42f, 1.14f, 0.0f}, {0.34f, 0.25f, 0.21f}, 0.11f, 14.0f},
};
// The thumb leans out from the palm and swings across it as it curls.
constexpr float kThumbLeanDegrees = -42.0f;
constexpr float kThumbAcrossDegrees = 58.0f;

// One pose: how far each finger is curled (0 straight, 1 tight), how far they fan out, and
// how the wrist turns (about the arm), tilts (towards the viewer) and rolls (sideways).
struct Gesture {
  const char* name;
  std::array<float, 5> curl;  // thumb, index, middle, ring, pinky
  float spread;
  float turn, tilt, roll;
};

constexpr Gesture kGestures[] = {
    {"Idle", {0.25f, 0.12f, 0.18f, 0.24f, 0.3f}, 0.3f, 0, 0, 0},
    {"Point", {0.9f, 0.0f, 1, 1, 1}, 0.0f, 0, -10, 0},
    {"GrabLarge", {0.35f, 0.42f, 0.42f, 0.42f, 0.42f}, 0.5f, 0, 0, 0},
    {"GrabSmall", {0.6f, 0.7f, 0.7f, 0.7f, 0.7f}, 0.2f, 0, 0, 0},
    {"GrabStickUp", {0.55f, 0.88f, 0.88f, 0.88f, 0.88f}, 0.0f, -60, 0, 0},
    {"GrabStickFront", {0.55f, 0.88f, 0.88f, 0.88f, 0.88f}, 0.0f, 0, -60, 0},
    {"ThumbUp", {0.0f, 1, 1, 1, 1}, 0.0f, -55, 0, 40},
    {"Fist", {0.9f, 1, 1, 1, 1}, 0.0f, 0, 0, 0},
    {"Gun", {0.0f, 0.0f, 1, 1, 1}, 0.0f, -60, 0, 0},
    {"GunShoot", {0.7f, 0.05f, 1, 1, 1}, 0.0f, -60, 12, 0},
    {"PushButton", {0.9f, 0.15f, 1, 1, 1}, 0.0f, 0, -35, 0},
    {"Spread", {0.0f, 0, 0, 0, 0}, 1.0f, 0, 0, 0},
    {"MiddleFinger", {0.9f, 1, 0, 1, 1}, 0.0f, 0, 0, 0},
    {"Peace", {0.9f, 0, 0, 1, 1}, 1.0f, 0, 0, 0},
    {"OK", {0.55f, 0.62f, 0.05f, 0.05f, 0.1f}, 0.6f, 0, 0, 0},
    {"Phone", {0.0f, 1, 1, 1, 0}, 1.0f, 0, 0, 0},
    {"Rock", {0.9f, 0, 1, 1, 0}, 0.6f, 0, 0, 0},
    {"Natural", {0.3f, 0.25f, 0.3f, 0.36f, 0.42f}, 0.2f, 0, 0, 0},
    {"Number3", {0.9f, 0, 0, 0, 1}, 0.6f, 0, 0, 0},
    {"Number4", {0.9f, 0, 0, 0, 0}, 0.6f, 0, 0, 0},
};
constexpr float kGestureFadeSeconds = 0.2f;

engine::GameObject* Part(const std::string& name, engine::Transform* parent, glm::vec3 at, MeshBuilder& shape,
                         const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* part = MeshObject(name, parent, shape, material);
  part->transform().SetLocalPosition(at);
  return part;
}

// A finger as a chain of joints "Name", "Name/J2", "Name/J2/J3", each a block from its joint up.
void BuildFinger(const FingerShape& finger, engine::Transform* palm, const std::shared_ptr<engine::Material>& material) {
  engine::Transform* joint = palm;
  glm::vec3 at = finger.base;
  for (size_t i = 0; i < finger.segments.size(); ++i) {
    const float length = finger.segments[i];
    MeshBuilder block(std::string(finger.name) + "Segment");
    const float width = finger.halfWidth * (1.0f - 0.06f * static_cast<float>(i));
    block.AddBox({0.0f, length * 0.5f, 0.0f}, {width, length * 0.5f + 0.02f, width}, kHandSkin);
    joint = &Part(i == 0 ? finger.name : "J" + std::to_string(i + 1), joint, at, block, material)->transform();
    at = {0.0f, length, 0.0f};
  }
}

std::string JointPath(const FingerShape& finger, size_t joint) {
  std::string path = std::string("Wrist/Palm/") + finger.name;
  for (size_t i = 1; i <= joint; ++i) path += "/J" + std::to_string(i + 1);
  return path;
}

void Hold(engine::AnimationClip& clip, const std::string& path, engine::AnimatedProperty property, float value) {
  clip.SetCurve(path, property, engine::AnimationCurve::Constant(value));
}

std::shared_ptr<const engine::AnimationClip> Pose(const Gesture& gesture) {
  using engine::AnimatedProperty;
  auto clip = std::make_shared<engine::AnimationClip>(gesture.name, 1.0f, engine::WrapMode::ClampForever);
  Hold(*clip, "Wrist", AnimatedProperty::RotationX, gesture.tilt);
  Hold(*clip, "Wrist", AnimatedProperty::RotationY, gesture.turn);
  Hold(*clip, "Wrist", AnimatedProperty::RotationZ, gesture.roll);
  // Curling bends a finger towards the palm's side, -z.
  for (size_t f = 0; f < 4; ++f) {
    const FingerShape& finger = kFingers[f];
    const float curl = gesture.curl[f + 1];
    for (size_t j = 0; j < kCurlDegrees.size(); ++j)
      Hold(*clip, JointPath(finger, j), AnimatedProperty::RotationX, -kCurlDegrees[j] * curl);
    Hold(*clip, JointPath(finger, 0), AnimatedProperty::RotationZ, finger.spreadDegrees * gesture.spread);
  }
  const float thumb = gesture.curl[0];
  Hold(*clip, JointPath(kThumb, 0), AnimatedProperty::RotationZ, kThumbLeanDegrees + kThumbAcrossDegrees * thumb);
  Hold(*clip, JointPath(kThumb, 0), AnimatedProperty::RotationX, -35.0f * thumb);
  for (size_t j = 1; j < kCurlDegrees.size(); ++j)
    Hold(*clip, JointPath(kThumb, j), AnimatedProperty::RotationX, -0.7f * kCurlDegrees[j] * thumb);
  return clip;
}

void AddGestures(engine::Animator& animator) {
  for (const Gesture& gesture : kGestures) {
    animator.AddState(gesture.name, Pose(gesture));
    engine::AnimatorTransition into{"", gesture.name, engine::TransitionCondition::Trigger, gesture.name,
                                    kGestureFadeSeconds};
    // A key pressed again for the gesture on show is used up, not kept for later.
    into.canTransitionToSelf = true;
    animator.AddTransition(into);
  }
}

}  // namespace

engine::GameObject* BuildGestureHand(engine::Transform* parent, std::shared_ptr<engine::Material> material) {
  engine::GameObject* hand = engine::GameObject::Create("Hand", parent);
  MeshBuilder arm("Forearm");
  arm.AddBox({0.0f, -0.85f, 0.0f}, {0.4f, 0.75f, 0.22f}, kHandSkin);
  arm.AddBox({0.0f, -1.35f, 0.0f}, {0.47f, 0.3f, 0.28f}, kSleeve);
  engine::GameObject* wrist = Part("Wrist", &hand->transform(), {0.0f, 0.0f, 0.0f}, arm, material);
  MeshBuilder palmBlock("Palm");
  palmBlock.AddBox({0.0f, 0.6f, 0.0f}, {0.6f, 0.64f, 0.2f}, kHandSkin);
  engine::GameObject* palm = Part("Palm", &wrist->transform(), {0.0f, 0.0f, 0.0f}, palmBlock, material);
  BuildFinger(kThumb, &palm->transform(), material);
  for (const FingerShape& finger : kFingers) BuildFinger(finger, &palm->transform(), material);
  AddGestures(*hand->AddComponent<engine::Animator>());
  return hand;
}

}  // namespace scenes
