// Writes the generated pictures as PNG files into a folder, to look at them as a player
// would: content_preview <folder>.
#include <cstdio>
#include <string>

#include "engine/render/screenshot.h"
#include "scenes/content/portraits.h"
#include "scenes/content/textures.h"

namespace {

// Runs the content generators and saves each picture under a fixed name in the folder given on the
// command line. Most images go straight from their generator to the PNG writer, while the faces
// are first blended into one sheet.
bool Write(const std::string& folder, const std::string& name, const engine::Image& image) {
  return engine::WritePng(folder + "/" + name + ".png", image.width, image.height, image.rgba);
}

// All faces side by side, six to a row, on a grey card.
engine::Image PortraitSheet() {
  // One more than the rivals, because the player's face takes place 0 and rival i - 1 takes place
  // i.
  const int count = scenes::RivalCount() + 1, columns = 6, size = scenes::kPortraitSize;
  // Rounds up so a part-filled last row still gets space: 7 faces give (7 + 5) / 6 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  engine::Image sheet{columns * size, rows * size, std::vector<std::uint8_t>(static_cast<std::size_t>(columns * size * rows * size * 4), 96)};
  for (int i = 0; i < count; ++i) {
    const engine::Image face = i == 0 ? scenes::PlayerPortrait() : scenes::RivalPortrait(i - 1);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const auto from = static_cast<std::size_t>((y * size + x) * 4);
        // With a size of 10, face 7 falls in row 1, column 1; its pixel x = 2, y = 3 lands at ((10
        // + 3) * 60 + 10 + 2) * 4 = 3168.
        const auto to = static_cast<std::size_t>((((i / columns) * size + y) * columns * size + (i % columns) * size + x) * 4);
        const float alpha = face.rgba[from + 3] / 255.0f;
        for (int c = 0; c < 3; ++c) {
          // Blends the face over the grey by its alpha, cutting off the fraction: 200 at alpha
          // byte 51 gives 200 * 0.2 + 96 * 0.8 = 116.8, stored as 116.
          sheet.rgba[to + c] = static_cast<std::uint8_t>(face.rgba[from + c] * alpha + sheet.rgba[to + c] * (1 - alpha));
        }
        sheet.rgba[to + 3] = 255;
      }
    }
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's own name, so 2 means exactly one argument. Exit code 2 marks wrong
  // usage, 1 a failed write.
  if (argc != 2) {
    std::fprintf(stderr, "usage: content_preview <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  // The && chain stops at the first failed write, so later pictures are neither generated nor
  // saved.
  bool ok = Write(folder, "road_grey", scenes::RoadImage(scenes::RoadStyle::Grey)) &&
            Write(folder, "road_dark", scenes::RoadImage(scenes::RoadStyle::Dark)) &&
            Write(folder, "road_red", scenes::RoadImage(scenes::RoadStyle::Red)) &&
            Write(folder, "grass", scenes::GrassImage()) &&
            Write(folder, "sky_day", scenes::SkyGradientImage(scenes::DaySky())) &&
            Write(folder, "sky_sunset", scenes::SkyGradientImage(scenes::SunsetSky())) &&
            Write(folder, "sky_dusk", scenes::SkyGradientImage(scenes::TealDuskSky())) &&
            Write(folder, "chequer", scenes::ChequerImage()) && Write(folder, "kerb", scenes::KerbImage()) &&
            Write(folder, "count3", scenes::CountdownImage(3)) && Write(folder, "count2", scenes::CountdownImage(2)) &&
            Write(folder, "count1", scenes::CountdownImage(1)) && Write(folder, "go", scenes::GoImage()) &&
            Write(folder, "panel", scenes::PanelImage({1, 1, 1, 1})) && Write(folder, "coin", scenes::CoinIconImage()) &&
            Write(folder, "rocket", scenes::RocketIconImage()) &&
            Write(folder, "progress_track", scenes::ProgressTrackImage()) &&
            Write(folder, "progress_fill", scenes::ProgressFillImage()) &&
            Write(folder, "prop_box", scenes::PropBoxImage()) && Write(folder, "portraits", PortraitSheet());
  return ok ? 0 : 1;
}
