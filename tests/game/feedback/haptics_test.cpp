/*
 * Runs the vibration controller with a recorder in place of the platform's haptics and checks
 * which calls reach it, and when. Impacts pass through a switch, read from the stored preferences
 * at the start and changed later by dispatched messages, and through a lock-out that holds them
 * back at the start and after each impact. The later tests drive the controller from outside,
 * through the race contact functions and through the settings switch. Preferences, services,
 * dispatcher and shake values are reached statically, outside the test's own world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/services/recording_haptics.h"
#include "engine/services/services.h"
#include "engine/store/prefs.h"
#include "game/feedback/dou_dong_controller.h"
#include "game/feedback/dou_dong_switch.h"
#include "game/feedback/ec_camera_shake.h"
#include "game/feedback/road_feedback.h"
#include "game/framework/dispatcher.h"
#include "game/race/contact_feedback.h"
#include "tests/support/frame.h"

namespace {

using Korvane::Dispatcher;
using Korvane::MessageType;

// The haptics controller in a world of its own, with the platform's haptics recorded.
struct HapticsTest : ::testing::Test {
  void SetUp() override {
    auto recorder = std::make_unique<engine::RecordingHaptics>();
    // The service takes ownership of the recorder, so the plain pointer is kept first for reading
    // the calls. It is valid only as long as this recorder stays installed.
    haptics = recorder.get();
    engine::Services::SetHaptics(std::move(recorder));
  }

  // Makes the controller and runs its first frame; its start reads the stored switch.
  DouDongController* Start() {
    controller = world.CreateGameObject("Haptics")->AddComponent<DouDongController>();
    Frames(1);
    return controller;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // Adding a half rounds to the nearest frame, so a quotient just under a whole number does not
  // lose one: 0.25 seconds is 15 frames, 0.55 is 33.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  // Past the lock-out every new controller starts with.
  void PastStartLockOut() { Seconds(0.55f); }
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const engine::HapticCall& call : haptics->calls()) names.emplace_back(call.name());
    return names;
  }

  engine::World world;
  engine::RecordingHaptics* haptics = nullptr;
  DouDongController* controller = nullptr;
};

struct GapCase {
  float seconds;
  size_t played;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const GapCase& c, std::ostream* out) { *out << c.seconds << " s apart"; }

struct ImpactGapTest : HapticsTest, ::testing::WithParamInterface<GapCase> {};

// The two impacts are of different kinds, so the gap is shared between them and not kept for each
// pattern. After 0.1 seconds the second is dropped and one call remains; after 0.25 both are
// played.
TEST_P(ImpactGapTest, ImpactsCloserThanAFifthOfASecondAreDropped) {
  Start();
  PastStartLockOut();
  controller->PhoneDoudong();
  Seconds(GetParam().seconds);
  controller->PhoneHeavyDoudong();
  EXPECT_EQ(haptics->calls().size(), GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Gaps, ImpactGapTest, ::testing::Values(GapCase{0.1f, 1}, GapCase{0.25f, 2}));

TEST_F(HapticsTest, EachImpactPlaysItsNamedPattern) {
  Start();
  const struct {
    void (DouDongController::*impact)();
    const char* pattern;
  } impacts[] = {{&DouDongController::PhoneDoudong, "soft_impact"},
                 {&DouDongController::PhoneHeavyDoudong, "heavy_impact"},
                 {&DouDongController::PhoneRigidDoudong, "rigid_impact"},
                 {&DouDongController::PhoneSuccessDoudong, "success"}};
  for (const auto& impact : impacts) {
    // More than half a second passes before each impact, which clears the start lock-out the first
    // time and the gap after the previous impact from then on.
    PastStartLockOut();
    std::invoke(impact.impact, controller);
    // The patterns all differ, so a dropped impact would leave the previous name last and fail
    // here.
    EXPECT_EQ(Played().back(), impact.pattern);
  }
}

TEST_F(HapticsTest, NothingPlaysInTheFirstHalfSecond) {
  Start();
  Seconds(0.4f);
  controller->PhoneDoudong();
  EXPECT_TRUE(haptics->calls().empty());
}

TEST_F(HapticsTest, TheStoredSwitchSilencesImpactsUntilDouDongOn) {
  // A stored 1 means vibration is off. It has to be written before Start, since the controller
  // reads it in its first frame.
  engine::Prefs::SetInt("DoudongState", 1);
  Start();
  PastStartLockOut();
  controller->PhoneDoudong();
  EXPECT_TRUE(haptics->calls().empty());
  Dispatcher::Instance().SendMessage(MessageType::DouDongOn);
  Seconds(0.55f);  // the lock-out only runs down while vibration is on
  controller->PhoneDoudong();
  EXPECT_EQ(Played(), std::vector<std::string>{"soft_impact"});
  EXPECT_EQ(engine::Prefs::GetInt("DoudongState", 0), 1) << "the message does not touch the stored switch";
}

// 0.3 of the 0.5 seconds run down before the switch goes off, and the second spent off does not
// count. About 0.2 are still left when it comes back on, which the last 0.25 cover.
TEST_F(HapticsTest, SwitchingOffFreezesTheLockOut) {
  Start();
  Seconds(0.3f);
  Dispatcher::Instance().SendMessage(MessageType::DouDongOff);
  Seconds(1);
  Dispatcher::Instance().SendMessage(MessageType::DouDongOn);
  controller->PhoneDoudong();
  EXPECT_TRUE(haptics->calls().empty()) << "the rest of the lock-out has still to run down";
  Seconds(0.25f);
  controller->PhoneDoudong();
  EXPECT_EQ(haptics->calls().size(), 1u);
}

TEST_F(HapticsTest, AContinuousVibrationStartsWhateverTheSwitchAndIsStoppedWhenItRunsOut) {
  engine::Prefs::SetInt("DoudongState", 1);
  Start();
  // Called with the switch off and the start lock-out still running, neither of which holds back a
  // continuous vibration. The last argument is its length: there is no stop after 0.1 seconds, and
  // there is one by 0.3.
  controller->PhoneContinuousHaptics(0.5f, 0.5f, 0.2f);
  EXPECT_EQ(Played(), std::vector<std::string>{"continuous"});
  Seconds(0.1f);
  EXPECT_EQ(haptics->calls().size(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(Played().back(), "continuous_stop");
  controller->PhoneContinuousHapticsStop();
  // Counted after the explicit stop, so the check is only that time passing adds nothing more.
  const size_t stopped = haptics->calls().size();
  Seconds(0.2f);
  EXPECT_EQ(haptics->calls().size(), stopped) << "no more stop requests once it is stopped";
}

TEST_F(HapticsTest, ALaterControllerLeavesTheFirstInCharge) {
  Start();
  // A handle and not a plain pointer, because the second controller is destroyed during the next
  // frame and the handle then tests false.
  engine::Handle<DouDongController> second = world.CreateGameObject("MoreHaptics")->AddComponent<DouDongController>();
  Frames(1);
  EXPECT_EQ(DouDongController::Instance(), controller);
  EXPECT_FALSE(second) << "the second controller removes itself";
  // One listener means that the second controller has left no subscription behind that could be
  // called after its removal.
  EXPECT_EQ(Dispatcher::Instance().ListenerCount(static_cast<int32_t>(MessageType::DouDongOn)), 1u);
}

TEST_F(HapticsTest, RaceContactsReachTheControllerAndTheCameraShake) {
  world.CreateGameObject("RoadFeedback")->AddComponent<RoadFeedback>();
  Start();
  PastStartLockOut();
  ContactFeedback::Soft();
  // Longer than the gap of a fifth of a second, or the heavy impact would be dropped.
  Seconds(0.25f);
  ContactFeedback::Heavy();
  EXPECT_EQ(Played(), (std::vector<std::string>{"soft_impact", "heavy_impact"}));
  ContactFeedback::VerticalShake();
  EXPECT_FLOAT_EQ(ECCameraShake::shakeDuration, 100);
  EXPECT_FLOAT_EQ(ECCameraShake::shakeAmount, 0.4f);
  EXPECT_FALSE(ECCameraShake::shakeAll);
  ContactFeedback::FullShake();
  EXPECT_FLOAT_EQ(ECCameraShake::shakeAmount, 0.2f);
  EXPECT_TRUE(ECCameraShake::shakeAll);
  // This fixture does not reset the static shake values, so they are set by hand to keep the shake
  // just requested from reaching later tests.
  ECCameraShake::shakeDuration = 0;
  ECCameraShake::shakeAmount = 0.7f;
  ECCameraShake::shakeAll = false;
}

using SwitchTest = HapticsTest;

// The stored value is inverted: 0 stands for on and 1 for off. Each toggle must change the
// preference, the controller and the marks together.
TEST_F(SwitchTest, TheSwitchStoresTheChoiceAndTellsTheController) {
  Start();
  engine::GameObject* on = world.CreateGameObject("On");
  engine::GameObject* off = world.CreateGameObject("Off");
  auto* toggle = world.CreateGameObject("VibrationSwitch")->AddComponent<DouDongSwitch>();
  toggle->onMark = on;
  toggle->offMark = off;
  Frames(1);
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());

  toggle->Toggle();
  // The fallback is the opposite of the expected value, here and after the second toggle, so a
  // preference that was never written fails the check.
  EXPECT_EQ(engine::Prefs::GetInt("DoudongState", 0), 1);
  EXPECT_FALSE(controller->vibrationOn());
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());

  toggle->Toggle();
  EXPECT_EQ(engine::Prefs::GetInt("DoudongState", 1), 0);
  EXPECT_TRUE(controller->vibrationOn());
  EXPECT_TRUE(on->activeSelf());
}

// No controller exists and offMark stays unset, so the switch must start from the stored value
// alone and cope with a missing mark.
TEST_F(SwitchTest, TheSwitchShowsTheStoredStateWhenItStarts) {
  engine::Prefs::SetInt("DoudongState", 1);
  engine::GameObject* on = world.CreateGameObject("On");
  auto* toggle = world.CreateGameObject("VibrationSwitch")->AddComponent<DouDongSwitch>();
  toggle->onMark = on;
  Frames(1);
  EXPECT_FALSE(on->activeSelf());
}

}  // namespace
