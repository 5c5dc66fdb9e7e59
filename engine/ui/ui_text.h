// Text on the interface, drawn from the shared glyph atlas: size, colour, alignment,
// wrapping to the rect's width, and a shadow or outline that keeps it readable over the
// moving 3D scene.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_frame.h"

namespace engine {

enum class TextEffect { None, Shadow, Outline };

class UiText final : public Behaviour<UiText> {
 public:
  std::string text;                                    // UTF-8
  float fontSize = 32.0f;                              // reference pixels
  glm::vec4 color{1.0f};                               // tint and alpha
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool wrap = true;                                    // break lines at the rect's width
  float lineSpacing = 1.0f;                            // multiplies the font's line height
  TextEffect effect = TextEffect::None;
  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};       // shadow or outline colour
  glm::vec2 effectDistance{2.0f, -2.0f};               // shadow offset; outline uses |x| as width
  FontAtlas* font = nullptr;                           // null: its world's FontAtlas::Default
  bool raycastTarget = false;                          // labels let presses reach their button

  FontAtlas* atlas() const;
  // The characters placed in `frame`'s rect at `pixelsPerUnit`; laid out again only when
  // the text, its settings or the rect change.
  const std::vector<PlacedGlyph>& Layout(const UiFrame& frame, float pixelsPerUnit);
  const TextLayoutInfo& layoutInfo() const { return info_; }

 private:
  struct LaidOutFor {
    std::string text;
    TextSettings settings;
    const FontAtlas* atlas = nullptr;
  };
  bool Matches(const TextSettings& settings, const FontAtlas* atlas) const;

  LaidOutFor laidOutFor_;
  bool laidOut_ = false;
  std::vector<PlacedGlyph> glyphs_;
  TextLayoutInfo info_;
};

}  // namespace engine
