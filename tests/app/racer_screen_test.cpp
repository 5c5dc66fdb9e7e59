// The program on screen: a window under a virtual display, pictures of the last frame, and
// a clear stop where there is no display at all.
#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "tests/app/racer_run.h"

namespace racer_test {
namespace {

// Pixels are stored row by row, four bytes each. A picture that could not be read has no pixels.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
};

Picture ReadPng(const std::filesystem::path& file) {
  Picture picture;
  int channels = 0;
  // The final 4 asks for four channels whatever the file holds, so the size computed below and the
  // offsets in Pixel fit every image.
  unsigned char* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
  if (pixels == nullptr) return picture;
  picture.rgba.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 4);
  stbi_image_free(pixels);
  return picture;
}

// The virtual display the windowed runs use; silent sound, as on a build machine. Tests run
// side by side each look for a free display from a number of their own: from the same number,
// two could both take the first free one, and one display server would fail to start. The
// server does not reset when its last client goes: a window opened a second time, as the GLX
// fallback does, would otherwise find no display while it regenerates.
std::vector<std::string> VirtualDisplay() {
  const std::string firstDisplay = std::to_string(100 + getpid() % 30000);
  return {"xvfb-run", "-a", "-n", firstDisplay, "-s", "-screen 0 1280x1280x24 -noreset", "env", "SDL_AUDIODRIVER=dummy"};
}

// The shell's command -v succeeds only if the tool can be found on the path.
bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

double ClockSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The frames and clock times the program said the game was on screen at.
std::vector<std::pair<int, double>> OnScreenLines(const std::string& output) {
  static const std::regex line(R"(racer: frame (\d+) \([0-9.]+ s\): on screen at ([0-9.]+) s of the system clock)");
  std::vector<std::pair<int, double>> found;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
    found.emplace_back(std::stoi((*it)[1]), std::stod((*it)[2]));
  return found;
}

TEST(RacerWindow, PlaysAScriptedRunInAWindowAndQuitsCleanly) {
  ASSERT_TRUE(HaveVirtualDisplay()) << "xvfb-run is missing: run scripts/install-deps";
  TempDir dir;
  // The garage's play button, then a drag to the right once the countdown is over.
  WriteFile(dir / "in.txt",
            "20 touch down 0.5 0.7\n30 touch move 0.6 0.7\n40 touch up\n50 tap 0.5 0.875\n"
            "440 touch down 0.5 0.7\n450 touch move 0.55 0.7\n460 touch move 0.6 0.7\n470 touch up\n520 quit\n");
  const double started = ClockSeconds();
  const auto run = RunRacerWithEvents(dir,
                                      {"--seed", "1", "--data-dir", (dir / "data").string(), "--input",
                                       (dir / "in.txt").string(), "--screenshot", (dir / "shot.png").string()},
                                      VirtualDisplay());
  const double ended = ClockSeconds();
  ASSERT_EQ(run.status, 0) << run.output;
  const auto events = ParseEvents(run.events);
  const auto scenes = OfType(events, "scene");
  ASSERT_EQ(scenes.size(), 3u) << run.output;
  EXPECT_EQ(scenes[0]["name"], "Boot");
  EXPECT_EQ(scenes[1]["name"], "Garage");
  EXPECT_EQ(scenes[2]["name"], "GuideLevel");
  // Said once, for the frame after the garage opened (its first), with the clock of then.
  const auto shown = OnScreenLines(run.output);
  ASSERT_EQ(shown.size(), 1u) << run.output;
  EXPECT_EQ(shown[0].first, scenes[1]["frame"].get<int>() + 1);
  EXPECT_GT(shown[0].second, started);
  EXPECT_LT(shown[0].second, ended);
  // The garage's first frame is shown before the sound device opens.
  bool soundOpened = false;
  for (const auto& line : OfType(events, "log"))
    if (line["text"].get<std::string>().rfind("audio output open", 0) == 0) {
      soundOpened = true;
      EXPECT_GT(line["frame"].get<int>(), scenes[1]["frame"].get<int>() + 1);
    }
  EXPECT_TRUE(soundOpened) << run.output;
  bool raced = false;
  for (const auto& message : OfType(events, "message")) raced = raced || message["name"] == "GameStart";
  EXPECT_TRUE(raced) << "the countdown ran out in the window";
  EXPECT_EQ(events.back()["type"], "quit");
  EXPECT_EQ(events.back()["frame"], 520);
  const Picture shot = ReadPng(dir / "shot.png");
  EXPECT_EQ(shot.width, 540) << "the window opens at its portrait default";
  EXPECT_EQ(shot.height, 960);
}

// The window's context comes from EGL where it can; a GL library that has no EGL to offer
// (here: the dispatcher finds no EGL driver at all) still gets the game on screen through GLX.
TEST(RacerWindow, OpensThroughGlxWhereEglHasNoDriver) {
  ASSERT_TRUE(HaveVirtualDisplay()) << "xvfb-run is missing: run scripts/install-deps";
  TempDir dir;
  std::vector<std::string> launcher = VirtualDisplay();
  launcher.push_back("__EGL_VENDOR_LIBRARY_FILENAMES=" + (dir / "no-such-driver.json").string());
  const auto run = RunRacer({"--frames", "3", "--data-dir", (dir / "data").string()}, launcher);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(OnScreenLines(run.output).size(), 1u) << run.output;
}

// Packs red, green and blue into one number and drops alpha, so colours can be compared and kept
// in a set. There is no bounds check: x and y must lie inside the picture. In a picture 90 wide,
// pixel (45, 10) starts at byte (10 * 90 + 45) * 4 = 3780.
unsigned Pixel(const Picture& picture, int x, int y) {
  const unsigned char* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
  return (unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | unsigned{p[2]};
}

TEST(RacerScreenshot, HeadlessRunWritesItsLastFrameAtTheAskedSize) {
  TempDir dir;
  const auto run = RunRacer({"--headless", "--scene", "GuideLevel", "--frames", "200", "--seed", "1", "--data-dir",
                             (dir / "data").string(), "--size", "90x160", "--screenshot", (dir / "shot.png").string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const Picture shot = ReadPng(dir / "shot.png");
  // The size checks stop the test on failure because the fixed positions used below would
  // otherwise read outside the pixels.
  ASSERT_EQ(shot.width, 90);
  ASSERT_EQ(shot.height, 160);
  // A race at its countdown: sky above, road below, cars and panels between; not one flat colour.
  std::set<unsigned> colours;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) colours.insert(Pixel(shot, x, y));
  // The picture has 90 * 160 = 14400 pixels. A blank or barely drawn frame would stay far below a
  // hundred colours.
  EXPECT_GT(colours.size(), 100u);
  EXPECT_NE(Pixel(shot, 45, 10), Pixel(shot, 45, 150)) << "the top and the bottom show different things";
}

// Whether a pixel has the recording finger's skin: warm, light, red over green over blue.
bool IsSkin(unsigned pixel) {
  const int r = static_cast<int>(pixel >> 16), g = static_cast<int>((pixel >> 8) & 0xFF), b = static_cast<int>(pixel & 0xFF);
  return r > 200 && g > 150 && g < 240 && b > 110 && b < 205 && r - g > 15 && g - b > 20;
}

// Pixels of skin in the strip a finger's width across and a finger's length below (x, y).
int SkinBelow(const Picture& shot, int x, int y) {
  int skin = 0;
  for (int row = y + 12; row < y + 48; ++row)
    for (int column = x - 6; column <= x + 6; ++column) skin += IsSkin(Pixel(shot, column, row)) ? 1 : 0;
  return skin;
}

TEST(RacerScreenshot, TheRecordingSceneShowsTheFingerWhereThePointerIsAndTheStickWalksTheFigure) {
  TempDir dir;
  // The thumb stick pushed up for a second, then a drag across the road, held at the end.
  WriteFile(dir / "in.txt",
            "400 touch down 0.117 0.931\n410 touch move 0.117 0.87\n460 touch up\n"
            "500 touch down 0.5 0.6\n520 touch move 0.4 0.58\n540 touch move 0.3 0.55\n");
  const auto run = RunRacerWithEvents(dir, {"--headless", "--scene", "LuPing", "--frames", "600", "--seed", "1",
                                            "--data-dir", (dir / "data").string(), "--input", (dir / "in.txt").string(),
                                            "--screenshot", (dir / "shot.png").string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto events = ParseEvents(run.events);
  EXPECT_EQ(OfType(events, "scene").back()["name"], "LuPing");
  int walking = 0;
  for (const auto& line : OfType(events, "log"))
    walking += line["text"].get<std::string>().rfind("transform.forward:", 0) == 0 ? 1 : 0;
  EXPECT_GT(walking, 30) << "the figure walked while the stick was held";
  const Picture shot = ReadPng(dir / "shot.png");
  ASSERT_EQ(shot.width, 720);
  ASSERT_EQ(shot.height, 1280);
  const int x = static_cast<int>(0.3f * 720), y = static_cast<int>(0.55f * 1280);
  EXPECT_GT(SkinBelow(shot, x, y), 200) << "the finger hangs from the pointer";
  EXPECT_EQ(SkinBelow(shot, 720 - x, y), 0) << "and nowhere else";
}

TEST(RacerWindow, OpensTheRecordingSceneByName) {
  ASSERT_TRUE(HaveVirtualDisplay()) << "xvfb-run is missing: run scripts/install-deps";
  TempDir dir;
  const auto run = RunRacerWithEvents(dir, {"--scene", "LuPing", "--frames", "60", "--seed", "1", "--data-dir",
                                            (dir / "data").string()},
                                      VirtualDisplay());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(OfType(ParseEvents(run.events), "scene").back()["name"], "LuPing");
}

// Each launcher uses env -u to remove variables the test machine may have set. SDL_VIDEODRIVER is
// among them because a driver such as dummy would let a window open without any display. The
// second case names a display number where no server is expected to answer.
TEST(RacerWindow, WithoutADisplayItSaysSoAndSuggestsHeadless) {
  struct Case {
    const char* what;
    std::vector<std::string> launcher;
  };
  const Case cases[] = {
      {"no display set", {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"}},
      {"a display that is not there", {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=:4242"}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const auto run = RunRacerWithEvents(dir, {"--frames", "5", "--data-dir", (dir / "data").string()}, c.launcher);
    // The same status as for a bad command line, and the output must name both the cause and the
    // option that gets round it.
    EXPECT_EQ(run.status, 2) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("display"), std::string::npos) << c.what << "\n" << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << c.what << "\n" << run.output;
    // The stop has to come before the log or the data folder is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "events.jsonl")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir / "data")) << c.what;
  }
}

}  // namespace
}  // namespace racer_test
