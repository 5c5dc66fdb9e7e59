// Recorded vibrations: order, names as the event log shows them, and the installed service.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/services/recording_haptics.h"
#include "engine/services/services.h"

namespace engine {
namespace {

TEST(RecordingHaptics, RecordsEveryCallInOrderAndTellsTheListener) {
  std::vector<std::string> heard;
  // The listener is handed a view of the name, so it stores a copy of the text.
  RecordingHaptics haptics([&heard](std::string_view name) { heard.emplace_back(name); });
  const HapticPattern patterns[] = {
      HapticPattern::Selection,   HapticPattern::Success,      HapticPattern::Warning,
      HapticPattern::Failure,     HapticPattern::LightImpact,  HapticPattern::MediumImpact,
      HapticPattern::HeavyImpact, HapticPattern::RigidImpact,  HapticPattern::SoftImpact,
  };
  for (HapticPattern pattern : patterns) haptics.Play(pattern);
  haptics.StartContinuous(0.5f, 0.25f, 2.0f);
  haptics.StopContinuous();

  const std::vector<std::string> expected = {
      "selection",    "success",      "warning",     "failure",    "light_impact",    "medium_impact",
      "heavy_impact", "rigid_impact", "soft_impact", "continuous", "continuous_stop",
  };
  EXPECT_EQ(heard, expected);
  // A wrong count stops the test here, before the loop and the fixed index below read past the
  // end.
  ASSERT_EQ(haptics.calls().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(haptics.calls()[i].name(), expected[i]);
  // The nine patterns take places 0 to 8, so the continuous start is at 9 and its stop at 10.
  const HapticCall& start = haptics.calls()[9];
  EXPECT_EQ(start.kind, HapticCall::Kind::ContinuousStart);
  EXPECT_FLOAT_EQ(start.intensity, 0.5f);
  EXPECT_FLOAT_EQ(start.sharpness, 0.25f);
  EXPECT_FLOAT_EQ(start.duration, 2.0f);

  haptics.Clear();
  EXPECT_TRUE(haptics.calls().empty());
}

// Intensity and sharpness are held to 0 to 1. A negative duration becomes 0, while a long one such
// as 30 passes unchanged.
TEST(RecordingHaptics, ContinuousValuesAreKeptInRange) {
  // NaN compares false with everything, so a plain clamp can let it through; it has to come out as
  // 0. A NaN that slipped through would also fail the equality checks below.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float intensity, sharpness, duration;
    float expectedIntensity, expectedSharpness, expectedDuration;
  } cases[] = {
      {1.5f, -0.5f, -1.0f, 1.0f, 0.0f, 0.0f},
      {nan, nan, nan, 0.0f, 0.0f, 0.0f},
      {0.0f, 1.0f, 30.0f, 0.0f, 1.0f, 30.0f},
  };
  RecordingHaptics haptics;
  for (const auto& c : cases) haptics.StartContinuous(c.intensity, c.sharpness, c.duration);
  ASSERT_EQ(haptics.calls().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(haptics.calls()[i].intensity, cases[i].expectedIntensity);
    EXPECT_EQ(haptics.calls()[i].sharpness, cases[i].expectedSharpness);
    EXPECT_EQ(haptics.calls()[i].duration, cases[i].expectedDuration);
  }
}

// A long session keeps only the latest calls, still in order, and every call still reaches
// the listener.
TEST(RecordingHaptics, KeepsTheLatestCallsOfALongSession) {
  int heard = 0;
  RecordingHaptics haptics([&heard](std::string_view) { ++heard; });
  // Several times the limit, plus a few, so that old calls are dropped more than once and the end
  // does not fall on a round multiple.
  const std::size_t total = RecordingHaptics::kKeptCalls * 3 + 7;
  for (std::size_t i = 0; i < total; ++i)
    haptics.StartContinuous(0.5f, 0.5f, static_cast<float>(i));
  EXPECT_EQ(heard, static_cast<int>(total));
  const auto& calls = haptics.calls();
  ASSERT_LE(calls.size(), RecordingHaptics::kKeptCalls);
  // The lower bound leaves the recorder free to drop old calls in blocks instead of one at a time.
  ASSERT_GE(calls.size(), RecordingHaptics::kKeptCalls / 2);
  // The kept calls must be the unbroken tail of the session. With 307 calls made and 60 kept, the
  // first would carry 247 and the last 306.
  for (std::size_t i = 0; i < calls.size(); ++i)
    EXPECT_EQ(calls[i].duration, static_cast<float>(total - calls.size() + i)) << i;
}

TEST(Services, HapticsRecordUntilAPlatformInstallsItsOwn) {
  World world;
  // The cast gives null for any other kind of service, so this proves that a recorder is in place
  // by default.
  auto* defaultHaptics = dynamic_cast<RecordingHaptics*>(&Services::haptics());
  ASSERT_NE(defaultHaptics, nullptr);

  std::vector<std::string> heard;
  Services::SetHaptics(
      std::make_unique<RecordingHaptics>([&heard](std::string_view name) { heard.emplace_back(name); }));
  Services::haptics().Play(HapticPattern::HeavyImpact);
  EXPECT_EQ(heard, std::vector<std::string>{"heavy_impact"});

  // Null brings back a recorder instead of leaving no service, so callers can go on using the
  // reference. It also takes the listener that refers to the local list out of use before the test
  // ends.
  Services::SetHaptics(nullptr);
  auto* reset = dynamic_cast<RecordingHaptics*>(&Services::haptics());
  ASSERT_NE(reset, nullptr);
  Services::haptics().Play(HapticPattern::Success);
  // The replaced recorder hears nothing more, and the one in place holds only the call made after
  // the reset.
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(reset->calls().size(), 1u);
}

}  // namespace
}  // namespace engine
