// Screen-size values that interface effects share (an element pinned over a 3D object reads
// them to turn screen pixels into positions relative to the screen centre). Measured once,
// the first time anything asks, from the screen size at that moment.
#pragma once

#include <glm/vec2.hpp>

struct Content {
  float UI_Width = 0.0f;             // the screen width in pixels
  float UI_Height = 0.0f;            // the screen height in pixels
  float screen_width_half = 0.0f;    // half the width, rounded down
  float screen_height_half = 0.0f;   // half the height, rounded down
  float screen_width_ratio = 1.0f;   // interface width per screen pixel across
  float screen_height_ratio = 1.0f;  // interface height per screen pixel up

  // The values measured on first use (or the first use once the screen has a size).
  static const Content& Get();
  // The values for a screen of `screen` pixels; a side of no pixels (a minimised window, a
  // screen not yet known) gives a ratio of 1 rather than a division by zero.
  static Content Measure(glm::ivec2 screen);
};
