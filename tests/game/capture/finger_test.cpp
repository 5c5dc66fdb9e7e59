// The finger overlays: the picture sits under the pointer at any screen size, and each hold
// plays the press once and the release once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/capture/movie_finger_3d_ctrl.h"
#include "game/capture/movie_finger_ctrl.h"
#include "tests/game/capture/capture_world.h"

namespace {

using capture_testing::CaptureWorld;

// A one-second clip that holds one scale throughout. At that length normalizedTime equals the
// seconds played, so the tests can turn frame counts straight into expected times.
std::shared_ptr<const engine::AnimationClip> Pose(const char* name, float scale) {
  auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, engine::WrapMode::Once);
  clip->SetCurve("", engine::AnimatedProperty::ScaleX, engine::AnimationCurve::Constant(scale));
  return clip;
}

// Each test adds one of the two controllers to a shared canvas, picture and animator. The animator
// starts without states; the helper that makes the controller fills them in.
class FingerTest : public CaptureWorld {
 protected:
  FingerTest() {
    canvas = world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
    fingerObject = world.CreateGameObject("Finger", &canvas->transform());
    auto* rect = fingerObject->AddComponent<engine::UiRect>();
    rect->pivot = {0.3f, 1.0f};  // the fingertip, at the picture's top
    rect->sizeDelta = {120, 160};
    fingerObject->AddComponent<engine::UiImage>()->raycastTarget = false;
    animator = fingerObject->AddComponent<engine::Animator>();
    caption = world.CreateGameObject("Caption", &canvas->transform());
    caption->SetActive(false);
  }
  // No transitions are added here, so a change of state can only come from the controller playing
  // a state by name.
  MovieFingerCtrl* TwoStateFinger() {
    animator->AddState("Relax", Pose("Relax", 1.0f));
    animator->AddState("ClickToHold", Pose("ClickToHold", 0.8f));
    animator->AddState("HoldToRelax", Pose("HoldToRelax", 1.0f));
    auto* finger = world.CreateGameObject("FingerCtrl")->AddComponent<MovieFingerCtrl>();
    finger->finger = &fingerObject->transform();
    finger->uiCanvas = canvas;
    finger->ani = animator;
    finger->relaxText = caption;
    return finger;
  }
  // Here the controller can only set triggers, and the transitions do the moving. Their empty
  // source name matches whichever state is current: the same pair takes the animator from Idle to
  // Click and from Click to Point.
  MovieFinger3DCtrl* TriggeredFinger() {
    animator->AddState("Idle", Pose("Idle", 1.0f));
    animator->AddState("Click", Pose("Click", 0.8f));
    animator->AddState("Point", Pose("Point", 1.0f));
    animator->AddTransition({"", "Click", engine::TransitionCondition::Trigger, "isClick", 0.0f});
    animator->AddTransition({"", "Point", engine::TransitionCondition::Trigger, "Point", 0.0f});
    auto* finger = world.CreateGameObject("FingerCtrl")->AddComponent<MovieFinger3DCtrl>();
    finger->finger = &fingerObject->transform();
    finger->uiCanvas = canvas;
    finger->ani = animator;
    return finger;
  }
  // Where the fingertip is on screen, pixels from the bottom left.
  glm::vec2 Fingertip() const {
    const engine::UiFrame frame = fingerObject->GetComponent<engine::UiRect>()->ComputeFrame();
    // The fractions repeat the pivot set in the constructor and must change with it. On an
    // unscaled picture of 120 by 160 they give a point 36 across and 160 up from the lower left
    // corner.
    return frame.ToScreen(frame.min + glm::vec2(0.3f, 1.0f) * frame.size());
  }

  engine::Canvas* canvas;
  engine::GameObject* fingerObject;
  engine::Animator* animator;
  engine::GameObject* caption;
};

TEST_F(FingerTest, TheFingertipIsUnderThePointerAtEveryScreenSize) {
  TwoStateFinger();
  const struct {
    glm::ivec2 screen;
    glm::vec2 pointer;
  } cases[] = {
      {{720, 1280}, {360, 640}},  // the middle
      {{720, 1280}, {600, 200}},
      {{390, 844}, {100, 700}},   // a phone: the canvas scales down
      {{1280, 720}, {1200, 40}},  // a window lying on its side
  };
  // One finger serves every case, so it must also follow a change of screen size while running,
  // not just the size it started with.
  for (const auto& c : cases) {
    input().SetScreenSize(c.screen.x, c.screen.y);
    input().PushMouseMove(c.pointer);
    Frames(2);
    const glm::vec2 tip = Fingertip();
    EXPECT_NEAR(tip.x, c.pointer.x, 0.5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(tip.y, c.pointer.y, 0.5f) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(fingerObject->transform().localPosition().z, 0.0f);
  }
}

TEST_F(FingerTest, AHoldPlaysThePressOnceAndTheReleaseOnceAndShowsTheCaption) {
  MovieFingerCtrl* finger = TwoStateFinger();
  Frames(2);
  input().PushMouseButton(0, true, {300, 500});
  Frames(30);
  EXPECT_TRUE(finger->holding());
  EXPECT_TRUE(animator->IsInState("ClickToHold"));
  // 30 frames of a sixtieth in a one-second clip give 0.5. Replaying the state on every held frame
  // would keep this near 0.
  EXPECT_NEAR(animator->normalizedTime(), 30.0f / 60, 0.02f) << "played from the first frame of the hold, not restarted";
  EXPECT_FALSE(caption->activeSelf());

  input().PushMouseButton(0, false, {300, 500});
  Frames(20);
  EXPECT_FALSE(finger->holding());
  EXPECT_TRUE(animator->IsInState("HoldToRelax"));
  EXPECT_NEAR(animator->normalizedTime(), 20.0f / 60, 0.02f) << "the release is played once";
  EXPECT_TRUE(caption->activeSelf());

  // The release turned the caption on. Hiding it by hand lets the last check catch a press that
  // shows it again.
  caption->SetActive(false);
  input().PushMouseButton(0, true, {300, 500});
  Frames(1);
  EXPECT_TRUE(animator->IsInState("ClickToHold")) << "the next hold presses again";
  EXPECT_FALSE(caption->activeSelf()) << "the finger never hides or shows the caption on a press";
}

TEST_F(FingerTest, AReleaseWithoutAHoldDoesNothing) {
  // The button went down before the overlay was there: its release alone is no hold.
  input().PushMouseButton(0, true, {300, 500});
  Frames(2);
  // The controller arrives while the button is already down, so it never sees the press begin.
  // Taking a held button for a new press would make the release below count.
  MovieFinger3DCtrl* finger = TriggeredFinger();
  input().PushMouseButton(0, false, {300, 500});
  Frames(3);
  EXPECT_FALSE(finger->holding());
  // The states were added after the animator had run two frames without any, so no first state was
  // entered and the name is still empty.
  EXPECT_EQ(animator->currentStateName(), "") << "no trigger moved the animator";
  EXPECT_FALSE(animator->GetBool("Point"));
}

TEST_F(FingerTest, TheTriggeredFingerSetsEachTriggerOncePerHold) {
  MovieFinger3DCtrl* finger = TriggeredFinger();
  Frames(2);
  EXPECT_TRUE(animator->IsInState("Idle"));
  input().PushTouchDown(0, {200, 300});
  Frames(20);
  EXPECT_TRUE(finger->holding());
  EXPECT_TRUE(animator->IsInState("Click"));
  EXPECT_FALSE(animator->GetBool("isClick")) << "set once and used up by the transition, not set again while held";
  // One of the 20 frames is allowed for the trigger to take effect, leaving 19/60, about 0.317.
  // The tolerance of 0.02 is slightly more than one frame.
  EXPECT_NEAR(animator->normalizedTime(), 19.0f / 60, 0.02f);

  input().PushTouchUp(0, {200, 300});
  Frames(20);
  EXPECT_TRUE(animator->IsInState("Point"));
  EXPECT_FALSE(animator->GetBool("Point"));
  EXPECT_NEAR(animator->normalizedTime(), 19.0f / 60, 0.02f);
}

}  // namespace
