// The showroom as a player runs it: started by name, turned and zoomed by a scripted drag
// and wheel, repainted, lit and taken apart by its buttons, left for the garage by its back
// button, and left with Escape.
#include <filesystem>

#include <gtest/gtest.h>
#include <stb_image.h>

#include "tests/app/racer_run.h"

namespace racer_test {
namespace {

// Pixels of a PNG that `match` picks by their red, green and blue; with `edge`, only those
// of the `edge` columns at each side of the picture.
template <class Match>
int CountPixels(const std::filesystem::path& file, Match match, int edge = 0) {
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) return -1;
  int count = 0;
  for (int i = 0; i < width * height; ++i) {
    const int x = i % width;
    if (edge > 0 && x >= edge && x < width - edge) continue;
    const unsigned char* p = pixels + static_cast<size_t>(i) * 4;
    if (match(p[0], p[1], p[2])) ++count;
  }
  stbi_image_free(pixels);
  return count;
}

bool Paint(int r, int g, int b) { return r > 110 && g < 70 && b < 70; }  // the car's delivery red
bool Drawn(int r, int g, int b) { return r < 170 && g > 170 && b > 200; }  // the decorations' light blue

int PaintPixels(const std::filesystem::path& file) { return CountPixels(file, Paint); }

RunResult RunShowroom(const TempDir& dir, const std::string& name, const std::string& script,
                      const std::string& size = "720x1280") {
  std::vector<std::string> arguments = {"--headless", "--scene", "Showroom", "--frames", "280", "--seed", "1",
                                        "--size", size, "--data-dir", (dir / "data").string(), "--screenshot",
                                        (dir / (name + ".png")).string()};
  if (!script.empty()) {
    WriteFile(dir / (name + ".txt"), script);
    arguments.insert(arguments.end(), {"--input", (dir / (name + ".txt")).string()});
  }
  RunResult result = RunRacerWithEvents(dir, arguments);
  EXPECT_EQ(result.status, 0) << result.output;
  return result;
}

TEST(ShowroomRun, ADragTurnsTheCarSideOnAndTheWheelBringsItNearer) {
  TempDir dir;
  const auto scenes = OfType(ParseEvents(RunShowroom(dir, "still", "").events), "scene");
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes[0]["name"], "Showroom");

  // A quarter turn to the car's left side, then the wheel rolled towards the car.
  RunShowroom(dir, "turned",
              "10 touch down 0.9 0.5\n12 touch move 0.75 0.5\n14 touch move 0.595 0.5\n"
              "16 touch up\n80 wheel 10\n90 wheel 10\n");
  const int before = PaintPixels(dir / "still.png"), after = PaintPixels(dir / "turned.png");
  ASSERT_GT(before, 1000) << "the car's paint is on screen";
  EXPECT_GT(after, before * 3 / 2) << "side on and nearer, the car fills more of the screen";
}

TEST(ShowroomRun, EachSideUnfoldsItsDrawingWhenTheCameraTurnsToItAndFoldsItAway) {
  TempDir dir;
  const auto dial = [](int r, int g, int b) { return r > 220 && g > 120 && g < 190 && b < 90; };  // the dials' amber
  const char* toLeft = "10 touch down 0.9 0.5\n12 touch move 0.75 0.5\n14 touch move 0.595 0.5\n16 touch up\n";
  const char* toRight = "10 touch down 0.1 0.5\n12 touch move 0.4 0.5\n14 touch move 0.794 0.5\n16 touch up\n";
  const std::string andBack = std::string(toLeft) + "100 touch down 0.3 0.5\n102 touch move 0.605 0.5\n104 touch up\n";
  RunShowroom(dir, "front", "");
  RunShowroom(dir, "left", toLeft);
  RunShowroom(dir, "right", toRight);
  RunShowroom(dir, "back", andBack);
  EXPECT_LT(CountPixels(dir / "front.png", Drawn), 20) << "folded while the camera is on neither side";
  EXPECT_GT(CountPixels(dir / "left.png", Drawn), 5000);
  EXPECT_EQ(CountPixels(dir / "left.png", dial), 0) << "the right side stays folded";
  EXPECT_GT(CountPixels(dir / "right.png", dial), 2500);
  EXPECT_LT(CountPixels(dir / "back.png", Drawn), 20) << "folded again once the camera turned away";
}

TEST(ShowroomRun, OnANarrowPhoneTheCarSideOnFitsAcrossTheScreen) {
  TempDir dir;
  // A 390-pixel-wide screen: a quarter turn is 220 pixels of drag.
  RunShowroom(dir, "narrow", "10 touch down 0.8 0.5\n12 touch move 0.5 0.5\n14 touch move 0.236 0.5\n16 touch up\n",
              "390x844");
  const std::filesystem::path shot = dir / "narrow.png";
  EXPECT_GT(CountPixels(shot, Paint), 3000);
  EXPECT_GT(CountPixels(shot, Drawn), 1500);
  EXPECT_EQ(CountPixels(shot, Paint, 12), 0) << "the car ends well inside the screen, with room for its drawing";
}

TEST(ShowroomRun, ATapOnThePaintAndOneOnASwatchRepaintTheBody) {
  TempDir dir;
  const auto yellow = [](int r, int g, int b) { return r > 150 && g > 130 && b < 80; };
  RunShowroom(dir, "red", "");
  // The front bumper, then the yellow swatch 118 pixels right of it, where the ring opened,
  // once the 2 s rest after the first tap is over; the wave is through 1.5 s later.
  const RunResult run = RunShowroom(dir, "yellow", "20 tap 0.28 0.535\n150 tap 0.444 0.535\n");
  const auto sounds = OfType(ParseEvents(run.events), "sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0]["clip"], "color_wheel");
  EXPECT_EQ(sounds[1]["clip"], "car_color_change");
  EXPECT_LT(CountPixels(dir / "red.png", yellow), 100);
  EXPECT_GT(CountPixels(dir / "yellow.png", yellow), 10000) << "the body is yellow";
  EXPECT_LT(PaintPixels(dir / "yellow.png"), PaintPixels(dir / "red.png") / 20) << "and no longer red";
}

TEST(ShowroomRun, TheExplodeButtonTakesTheShellAwayWithItsSound) {
  TempDir dir;
  RunShowroom(dir, "still", "");
  // The button right of the middle, 190 reference pixels up from the bottom.
  const RunResult run = RunShowroom(dir, "exploded", "20 tap 0.6875 0.8515625\n");
  const auto sounds = OfType(ParseEvents(run.events), "sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["clip"], "explode");
  EXPECT_LT(PaintPixels(dir / "exploded.png"), PaintPixels(dir / "still.png") / 10)
      << "the painted panels have flown out and shrunk away";
}

TEST(ShowroomRun, TheLightsButtonFliesTheFlaresInToTheLampsWithItsSound) {
  TempDir dir;
  const auto glare = [](int r, int g, int b) { return r > 245 && g > 240 && b > 230; };
  RunShowroom(dir, "dark", "");
  const RunResult run = RunShowroom(dir, "lit", "20 tap 0.3125 0.8515625\n");
  const auto sounds = OfType(ParseEvents(run.events), "sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["clip"], "light_open");
  EXPECT_GT(CountPixels(dir / "lit.png", glare), CountPixels(dir / "dark.png", glare) + 400)
      << "a headlamp's flare glares over the scene";
}

TEST(ShowroomRun, TheBackButtonOpensTheGarage) {
  TempDir dir;
  // The round button in the top left corner, its middle 72 and 90 reference pixels in from it.
  const RunResult run = RunShowroom(dir, "back", "20 tap 0.1 0.0703\n");
  const auto events = ParseEvents(run.events);
  const auto scenes = OfType(events, "scene");
  ASSERT_EQ(scenes.size(), 2u);
  EXPECT_EQ(scenes[1]["name"], "Garage");
  const auto quits = OfType(events, "quit");
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0]["frame"], 280) << "the game goes on to the last frame asked for";
}

TEST(ShowroomRun, EscapeLeavesTheShowroom) {
  TempDir dir;
  const RunResult run = RunShowroom(dir, "escape", "30 key down Escape\n31 key up Escape\n");
  const auto quits = OfType(ParseEvents(run.events), "quit");
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_LE(quits[0]["frame"].get<int>(), 32) << "long before the 200 frames asked for";
}

}  // namespace
}  // namespace racer_test
