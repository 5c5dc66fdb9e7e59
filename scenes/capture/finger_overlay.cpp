#include "scenes/capture/finger_overlay.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/capture/movie_finger_3d_ctrl.h"
#include "game/capture/movie_finger_ctrl.h"
#include "scenes/capture/capture_art.h"
#include "scenes/content/capture_pictures.h"
#include "scenes/race/race_art.h"
#include "scenes/ui_element.h"

namespace scenes {
namespace {

constexpr int kFingerSortOrder = 10;  // over the race's panels and the corner views' controls
constexpr float kFingerScale = 0.8f;  // of the picture's own size, in layout units
constexpr float kFingerPressedScale = 0.86f;
constexpr float kPressedTurn = 8.0f;  // degrees the hand leans into a press

using engine::AnimatedProperty;
using engine::AnimationCurve;

// A clip that takes its object from one size and lean to another over `seconds`.
std::shared_ptr<const engine::AnimationClip> Lean(const char* name, float fromScale, float toScale, float fromTurn,
                                                  float toTurn, float seconds) {
  auto clip = std::make_shared<engine::AnimationClip>(name, seconds, engine::WrapMode::Once);
  for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
    clip->SetCurve("", axis, AnimationCurve::Smooth(0.0f, fromScale, seconds, toScale));
  clip->SetCurve("", AnimatedProperty::RotationZ, AnimationCurve::Smooth(0.0f, fromTurn, seconds, toTurn));
  return clip;
}

engine::GameObject* Image(const std::string& name, engine::GameObject* parent, const engine::Texture* texture,
                          glm::vec2 size) {
  engine::GameObject* picture = UiElement(name, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  auto* image = picture->AddComponent<engine::UiImage>();
  image->texture = texture;
  image->raycastTarget = false;  // the finger shows touches; it never takes one
  return picture;
}

// The hand: its fingertip is the rect's pivot, so the overlay puts the tip on the pointer.
engine::Animator* BuildHandPicture(engine::GameObject* canvas) {
  engine::GameObject* finger = Image("Finger", canvas, CaptureArtwork().finger.get(), kFootageFingerSize * kFingerScale);
  finger->GetComponent<engine::UiRect>()->pivot = {kFootageFingertip.x / kFootageFingerSize.x,
                                                   1.0f - kFootageFingertip.y / kFootageFingerSize.y};
  auto* animator = finger->AddComponent<engine::Animator>();
  animator->AddState("Relax", Lean("Relax", 1.0f, 1.0f, 0.0f, 0.0f, 0.1f));
  animator->AddState("ClickToHold", Lean("ClickToHold", 1.0f, kFingerPressedScale, 0.0f, kPressedTurn, 0.1f));
  animator->AddState("HoldToRelax", Lean("HoldToRelax", kFingerPressedScale, 1.0f, kPressedTurn, 0.0f, 0.2f));
  return animator;
}

// The ring: "Ripple" sits on the pointer; its child "Ring" shows small while the screen is
// held ("isClick") and spreads out and goes on release ("Point").
engine::Animator* BuildRipple(engine::GameObject* canvas) {
  engine::GameObject* ripple = UiElement("Ripple", canvas, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Image("Ring", ripple, CaptureArtwork().ripple.get(), {120.0f, 120.0f})->SetActive(false);
  const auto ring = [](const char* name, float seconds, float fromScale, float toScale, bool staysOn) {
    auto clip = std::make_shared<engine::AnimationClip>(name, seconds, engine::WrapMode::Once);
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
      clip->SetCurve("Ring", axis, AnimationCurve::Linear(0.0f, fromScale, seconds, toScale));
    clip->SetCurve("Ring", AnimatedProperty::Active, {{0.0f, 1.0f}, {seconds, staysOn ? 1.0f : 0.0f}});
    return clip;
  };
  auto* animator = ripple->AddComponent<engine::Animator>();
  auto off = std::make_shared<engine::AnimationClip>("Off", 0.1f, engine::WrapMode::Once);
  off->SetCurve("Ring", AnimatedProperty::Active, AnimationCurve::Constant(0.0f));
  animator->AddState("Off", off);
  animator->AddState("Press", ring("Press", 0.1f, 0.4f, 0.55f, true));
  animator->AddState("Spread", ring("Spread", 0.35f, 0.55f, 1.6f, false));
  animator->AddTransition({"", "Press", engine::TransitionCondition::Trigger, "isClick", 0.0f});
  animator->AddTransition({"", "Spread", engine::TransitionCondition::Trigger, "Point", 0.0f});
  return animator;
}

engine::GameObject* BuildCaption(engine::GameObject* canvas) {
  engine::GameObject* caption = UiElement("RelaxText", canvas, {0.5f, 0.0f}, {0.0f, 310.0f}, {400.0f, 72.0f});
  caption->AddComponent<engine::UiImage>()->texture = Art().panel.get();
  caption->GetComponent<engine::UiImage>()->raycastTarget = false;
  UiLabel(UiElement("Label", caption, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 72.0f}), "Drag to steer!", 40.0f,
          {1.0f, 0.85f, 0.25f, 1.0f});
  caption->SetActive(false);
  return caption;
}

}  // namespace

void BuildFingerOverlay() {
  engine::GameObject* holder = engine::GameObject::Create("FingerCanvas");
  auto* canvas = holder->AddComponent<engine::Canvas>();
  canvas->sortOrder = kFingerSortOrder;
  // A finger's size on every screen shape, a landscape window's included.
  canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
  engine::GameObject* caption = BuildCaption(holder);
  engine::Animator* ring = BuildRipple(holder);
  engine::Animator* hand = BuildHandPicture(holder);

  auto* finger = holder->AddComponent<MovieFingerCtrl>();
  finger->finger = &hand->transform();
  finger->uiCanvas = canvas;
  finger->ani = hand;
  finger->relaxText = caption;
  auto* ripple = holder->AddComponent<MovieFinger3DCtrl>();
  ripple->finger = &ring->transform();
  ripple->uiCanvas = canvas;
  ripple->ani = ring;
}

}  // namespace scenes
