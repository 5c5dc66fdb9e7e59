/*
 * Starts the racer executable on chosen command lines and checks its exit status, its printed
 * text, its event log and the files it leaves on disk. The tests work in fresh TempDir folders and
 * go through RunRacerWithEvents when the log is wanted, or RunRacer when a case names its own
 * outputs or needs no log. Three statuses are told apart: 0 for a finished run, 2 for arguments or
 * input that are refused, and 1 for an output that cannot be written. Cases of one table share a
 * folder, so what one run leaves there is seen by the next.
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
  // Stops the test on any other count, because indexing scenes[1] in a shorter vector would be
  // undefined.
  ASSERT_EQ(scenes.size(), 2u) << run.output;
  EXPECT_EQ(scenes[0]["index"], 0);
  EXPECT_EQ(scenes[1]["index"], 1);
  EXPECT_EQ(scenes[1]["frame"].get<int>(), scenes[0]["frame"].get<int>() + 1);
  EXPECT_EQ(events.back()["type"], "quit");
  // The quit event carries the frame count asked for with --frames, so the run neither stopped
  // early nor ran over.
  EXPECT_EQ(events.back()["frame"], 10);
}

TEST(RacerProgram, WithoutTheSdkTheGarageOpensAfterTwoSeconds) {
  TempDir dir;
  const auto run = RunRacerWithEvents(
      dir, {"--headless", "--frames", "200", "--seed", "1", "--sdk-never-ready", "--data-dir", dir.path()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto scenes = OfType(ParseEvents(run.events), "scene");
  ASSERT_EQ(scenes.size(), 2u);
  // The margin is two and a half frames at 60 a second, about 0.042 s, so 1.96 passes and 2.05
  // does not. The 200 frames last about 3.3 s, enough to get past the wait.
  EXPECT_NEAR(scenes[1]["t"].get<double>(), 2.0, 2.5 / 60);
}

TEST(RacerProgram, BadCommandLinesAndInputsStopWithStatusTwoBeforeWritingAnything) {
  TempDir dir;
  WriteFile(dir / "bad.txt", "# steering\n10 touch down 0.5 0.5\n12 touch slide 0.6 0.5\n");
  WriteFile(dir / "outside.txt", "3 tap 1.5 0.5\n");
  // The first argument of a case matters: the loop looks at it to decide which defaults to leave
  // out and whether to ask for a log.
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
      {{"--autoplay", "--autosteer"}, "--autoplay"},
      {{"--data-dir", (dir / "bad.txt").string()}, "not a folder"},
      // Numbers are plain decimal within limits a person can read, never another base or a wrap.
      {{"--frames", "010"}, "--frames '010': takes a whole number from 0 to 1000000000"},
      {{"--frames", "0x10"}, "--frames '0x10': takes a whole number from 0 to 1000000000"},
      {{"--frames", "12345678901234567890"}, "from 0 to 1000000000"},
      {{"--frames", "-1"}, "--frames '-1': takes a whole number from 0 to 1000000000"},
      {{"--frames", "1e3"}, "from 0 to 1000000000"},
      {{"--seed", "-1"}, "--seed '-1': takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "from 0 to 18446744073709551615"},
      {{"--size", " 720x+1280"}, "each a whole number of pixels from 16 to 8192"},
      {{"--size", "0720x1280"}, "--size"},
      {{"--digest", "0", "--events", "-"}, "--digest '0': takes a whole number from 1 to 1000000"},
      {{"--digest", "60"}, "--digest needs --headless and --events"},
      // An empty value is a slip of quoting; it once ended in an uncaught exception.
      {{"--events", ""}, "--events is empty"},
      {{"--screenshot", ""}, "--screenshot is empty"},
      {{"--input", ""}, "--input is empty"},
      {{"--data-dir", ""}, "--data-dir is empty"},
      // A picture that cannot be written is found before the first frame, not after the run.
      {{"--screenshot", dir.path().string()}, "is a folder"},
      {{"--screenshot", (dir / "bad.txt" / "shot.png").string()}, "does not exist"},
      {{"--screenshot", "/proc/racer-shot.png"}, "cannot write there"},
      // Outside text is quoted escaped, so it cannot clear or recolour the terminal.
      {{"--scene", "\x1b[2J"}, "--scene '\\x1b[2J': no such scene"},
      {{"--input", "/dev/zero"}, "larger than 16 MiB"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--headless"};
    // A case about --frames or --data-dir brings its own value, so the default is left out and the
    // option is not given twice.
    if (c.arguments.front() != "--frames") arguments.insert(arguments.end(), {"--frames", "5"});
    if (c.arguments.front() != "--data-dir") arguments.insert(arguments.end(), {"--data-dir", (dir / "data").string()});
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // Cases about the log itself give their own --events, or none at all.
    const bool ownLog = c.arguments.front() == "--events" || c.arguments.front() == "--digest";
    // RunRacerWithEvents would add --events itself, and {"--digest", "60"} would then no longer
    // lack the option its message asks for.
    const auto run = ownLog ? RunRacer(arguments) : RunRacerWithEvents(dir, arguments);
    EXPECT_EQ(run.status, 2) << c.mentions << "\n" << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "events.jsonl")) << c.mentions;
    // The folder is shared by all cases, so the saves folder must still be absent after every
    // refusal, not just the first.
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << c.mentions;
  }
}

TEST(RacerProgram, NumbersAtTheirLimitsAreAccepted) {
  TempDir dir;
  // Every row sets --frames, as the arguments added below do not limit the run. The seed
  // 18446744073709551615 is the largest 64-bit unsigned value; one more is refused in the test
  // above.
  const std::vector<std::string> cases[] = {
      {"--frames", "0"},
      {"--frames", "2", "--seed", "18446744073709551615"},
      {"--frames", "2", "--seed", "0", "--size", "16x8192"},
  };
  for (const auto& numbers : cases) {
    std::vector<std::string> arguments = {"--headless", "--data-dir", (dir / "data").string()};
    arguments.insert(arguments.end(), numbers.begin(), numbers.end());
    const auto run = RunRacer(arguments);
    EXPECT_EQ(run.status, 0) << numbers[1] << "\n" << run.output;
  }
}

// No output may land on the saves or the script, however the path is spelt: before these
// checks `--events DIR/prefs.db` replaced the player's progress with an event log.
TEST(RacerProgram, OutputsOntoTheSavesOrTheInputAreRefusedWhateverTheirSpelling) {
  TempDir dir;
  const auto data = dir / "data";
  std::filesystem::create_directories(data);
  WriteFile(data / "prefs.db", "progress");
  WriteFile(data / "prefs.db-wal", "journal");
  WriteFile(dir / "in.txt", "3 tap 0.5 0.5\n");
  // A hard link is a second name for the same file, so neither comparing path text nor resolving
  // links shows that it is the save.
  std::filesystem::create_hard_link(data / "prefs.db", dir / "linked.db");
  // The link's target does not exist yet, so a check that only looks at existing files would miss
  // that writing through it creates prefs.db-lock among the saves.
  std::filesystem::create_symlink(data / "prefs.db-lock", dir / "dangling");
  const std::string input = (dir / "in.txt").string();
  const std::vector<std::string> cases[] = {
      {"--events", (data / "prefs.db").string()},
      {"--screenshot", (data / "prefs.db-wal").string()},
      {"--events", (data / ".." / "data" / "prefs.db-shm").string()},
      {"--screenshot", (dir / "linked.db").string()},
      {"--events", (dir / "dangling").string()},
      {"--events", (data / "prefs.lock").string()},
      {"--input", input, "--events", input},
      {"--input", input, "--screenshot", (dir / "." / "in.txt").string()},
      {"--events", (dir / "out").string(), "--screenshot", (dir / "." / "out").string()},
  };
  for (const auto& outputs : cases) {
    std::vector<std::string> arguments = {"--headless", "--frames", "3", "--data-dir", data.string()};
    arguments.insert(arguments.end(), outputs.begin(), outputs.end());
    const auto run = RunRacer(arguments);
    EXPECT_EQ(run.status, 2) << outputs.back() << "\n" << run.output;
    // The shared phrase shows that the run was refused for the clash of names, since other bad
    // arguments also end with status 2.
    EXPECT_NE(run.output.find("choose another name"), std::string::npos) << run.output;
  }
  // Status 2 alone would not reveal a file emptied before the refusal, so the contents are
  // compared once all the runs are over.
  EXPECT_EQ(ReadLines(data / "prefs.db"), std::vector<std::string>{"progress"});
  EXPECT_EQ(ReadLines(data / "prefs.db-wal"), std::vector<std::string>{"journal"});
  EXPECT_EQ(ReadLines(dir / "in.txt"), std::vector<std::string>{"3 tap 0.5 0.5"});
  // None of these existed before the runs, so finding one would mean that a refused run had
  // created it, directly or through the dangling link.
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.db-shm"));
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.db-lock"));
  EXPECT_FALSE(std::filesystem::exists(data / "prefs.lock"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
}

// A full disk must not pass for a good run with an empty or cut file.
TEST(RacerProgram, AnOutputThatCannotBeWrittenEndsWithAMessageAndStatusOne) {
  // On Linux /dev/full can be opened but every write to it fails for lack of space, so the fault
  // shows up in writing and the status is 1 rather than 2.
  const std::vector<std::string> cases[] = {
      {"--events", "/dev/full"},
      {"--screenshot", "/dev/full"},
  };
  TempDir dir;
  for (const auto& output : cases) {
    std::vector<std::string> arguments = {"--headless", "--frames", "3", "--data-dir", (dir / "data").string()};
    arguments.insert(arguments.end(), output.begin(), output.end());
    const auto run = RunRacer(arguments);
    EXPECT_EQ(run.status, 1) << output[0] << "\n" << run.output;
    // The message has to name the option as well as the path, for example "--events '/dev/full'",
    // as both cases use the same device.
    EXPECT_NE(run.output.find(output[0] + " '/dev/full'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("No space left"), std::string::npos) << run.output;
  }
}

TEST(RacerProgram, TheSameSeedAndScriptWriteTheSameLogByteForByte) {
  // Two folders keep the second run from starting on saves left by the first. Their paths differ,
  // so a log that contained one would break the comparison.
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
  // Two empty logs would also be equal, so the comparison means something only once the first is
  // known to hold lines.
  ASSERT_FALSE(a.events.empty());
  EXPECT_EQ(a.events, b.events);
}

}  // namespace
}  // namespace racer_test
