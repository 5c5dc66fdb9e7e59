// The few bold characters the game paints into its own pictures (countdown digits, "GO",
// the prop box's question mark), drawn as thick round strokes so that no font file is
// needed where the pictures are made.
#pragma once

#include <glm/glm.hpp>

namespace scenes {

// Signed distance from `point` to the glyph drawn in a unit square (0..1, y down) with
// strokes `thickness` wide, in the same units. Glyphs: '1' '2' '3' 'G' 'O' '?'; any other
// character is empty (a large positive distance).
float GlyphDistance(char glyph, glm::vec2 point, float thickness);

}  // namespace scenes
