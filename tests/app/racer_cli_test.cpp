/*
 * Starts the racer executable headless in a fresh folder for each test and judges it by its exit
 * status, its printed output and its event log. The scene events show when the garage opens, both
 * with the SDK ready and without it. Bad arguments must end with status 2 and leave no files
 * behind, and two runs with equal seed and script must log the same lines. The helpers in
 * racer_run launch the program and read the log back, so a test sees events only after the run has
 * ended.
 */
#include <gtest/gtest.h>

#include "tests/app/racer_run.h"

namespace racer_test {
namespace {

TEST(RacerProgram, BootsIntoTheGarageOnTheFrameAfterTheSdkIsReady) {
  TempDir dir;
  const auto run = RunRacerWithEvents(dir, {"--headless", "--frames", "10", "--seed", "1", "--data-dir", dir.path()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto events = ParseEvents(run.events);
  const auto scenes = OfType(events, "scene");
  ASSERT_EQ(scenes.size(), 2u) << run.output;
  EXPECT_EQ(scenes[0]["index"], 0);
  EXPECT_EQ(scenes[1]["index"], 1);
  EXPECT_EQ(scenes[1]["frame"].get<int>(), scenes[0]["frame"].get<int>() + 1);
  EXPECT_EQ(events.back()["type"], "quit");
  // The quit is logged at the frame given by --frames.
  EXPECT_EQ(events.back()["frame"], 10);
}

TEST(RacerProgram, WithoutTheSdkTheGarageOpensAfterTwoSeconds) {
  TempDir dir;
  const auto run = RunRacerWithEvents(
      dir, {"--headless", "--frames", "200", "--seed", "1", "--sdk-never-ready", "--data-dir", dir.path()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto scenes = OfType(ParseEvents(run.events), "scene");
  ASSERT_EQ(scenes.size(), 2u);
  // The tolerance is two and a half frames at 60 per second, about 0.04 seconds.
  EXPECT_NEAR(scenes[1]["t"].get<double>(), 2.0, 2.5 / 60);
}

TEST(RacerProgram, BadCommandLinesAndInputsStopWithStatusTwoBeforeWritingAnything) {
  TempDir dir;
  WriteFile(dir / "bad.txt", "# steering\n10 touch down 0.5 0.5\n12 touch slide 0.6 0.5\n");
  WriteFile(dir / "outside.txt", "3 tap 1.5 0.5\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string mentions;
  };
  const Case cases[] = {
      {{"--no-such-option"}, "--no-such-option"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--size", "10x10"}, "--size"},
      {{"--size", "720by1280"}, "--size"},
      {{"--scene", "Nowhere"}, "Nowhere"},
      {{"--input", (dir / "missing.txt").string()}, "missing.txt"},
      {{"--input", (dir / "bad.txt").string()}, "line 3"},
      {{"--input", (dir / "outside.txt").string()}, "line 1"},
      {{"--screenshot", (dir / "no" / "such" / "shot.png").string()}, "does not exist"},
      {{"--autoplay", "--input", (dir / "outside.txt").string()}, "--autoplay"},
      {{"--data-dir", (dir / "bad.txt").string()}, "not a folder"},
  };
  // The cases share one folder, so a file left by one would also fail the checks of those after
  // it.
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--headless", "--frames", "5"};
    // The case that tests --data-dir brings its own value, so the default is left out and the
    // option is not passed twice.
    if (c.arguments.front() != "--data-dir") arguments.insert(arguments.end(), {"--data-dir", (dir / "data").string()});
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto run = RunRacerWithEvents(dir, arguments);
    EXPECT_EQ(run.status, 2) << c.mentions << "\n" << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "events.jsonl")) << c.mentions;
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << c.mentions;
  }
}

TEST(RacerProgram, TheSameSeedAndScriptWriteTheSameLogByteForByte) {
  // Separate folders keep the second run from starting with data the first one saved.
  TempDir first, second;
  const std::string script = "5 tap 0.5 0.5\n30 touch down 0.4 0.8\n40 touch move 0.7 0.8\n50 touch up\n";
  WriteFile(first / "in.txt", script);
  WriteFile(second / "in.txt", script);
  auto runIn = [&](const TempDir& dir) {
    return RunRacerWithEvents(dir, {"--headless", "--frames", "240", "--seed", "42", "--input",
                                    (dir / "in.txt").string(), "--data-dir", (dir / "data").string()});
  };
  const auto a = runIn(first), b = runIn(second);
  ASSERT_EQ(a.status, 0) << a.output;
  // Two empty logs would compare equal and prove nothing.
  ASSERT_FALSE(a.events.empty());
  EXPECT_EQ(a.events, b.events);
}

}  // namespace
}  // namespace racer_test
