// The game's generated pictures: road, grass, sky and start-line textures for the tracks,
// and the interface art (countdown, "GO", panels, icons, progress bar, the prop box face).
// Every call paints the same pixels every time.
#pragma once

#include "engine/math/types.h"
#include "engine/render/screenshot.h"

namespace scenes {

enum class RoadStyle {
  Grey,  // light asphalt with white edge lines and centre dashes
  Dark,  // dark asphalt with a yellow centre dash
  Red,   // red-tinted surface with white lines
};

// The three colours of the sky shader's gradient ("_TopColor", "_HorizonColor", "_BottomColor").
struct SkyPalette {
  engine::Color top;      // straight up
  engine::Color horizon;  // at eye level
  engine::Color bottom;   // below the horizon, behind the scenery
};
SkyPalette DaySky();
SkyPalette SunsetSky();
SkyPalette TealDuskSky();

// One road tile covers this many units along the road; u runs across the whole road.
inline constexpr float kRoadTextureLength = 12.0f;
// One grass tile covers this many units each way on the ground.
inline constexpr float kGrassTextureSize = 10.0f;

engine::Image RoadImage(RoadStyle style);               // 256 x 256, tiles both ways
engine::Image GrassImage();                             // 256 x 256, tiles both ways
engine::Image SkyGradientImage(const SkyPalette& sky);  // 8 x 256, top row is the zenith
engine::Image ChequerImage();                           // 256 x 64: 8 squares across, 2 rows
engine::Image KerbImage();                              // 64 x 64: red upper half, white lower half

// Interface pictures, transparent around their shapes.
engine::Image CountdownImage(int number);  // 256 x 256 disc with "3", "2" or "1"
engine::Image GoImage();                   // 512 x 256 pill with "GO"
inline constexpr int kPanelImageSize = 128;
inline constexpr int kCoinIconSize = 64;
engine::Image PanelImage(engine::Color fill);  // kPanelImageSize square, a rounded panel to stretch
engine::Image CoinIconImage();             // kCoinIconSize square
engine::Image RocketIconImage();           // 64 x 64
engine::Image ProgressTrackImage();        // 256 x 32 rounded groove
engine::Image ProgressFillImage();         // 256 x 32 rounded bright bar
engine::Image PropBoxImage();              // 128 x 128 crate face with a question mark
engine::Image FingerImage();               // 128 x 128 hand pointing up, fingertip at (48, 8)
engine::Image MarkerArrowImage();          // 64 x 40 gold arrow pointing down

}  // namespace scenes
