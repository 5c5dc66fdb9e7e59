/*
 * Places a text's characters through its glyph atlas and keeps the result until one of its inputs
 * changes. Layout gathers the current fields into settings, compares them with those of the last
 * run, and refills the stored glyphs on a difference.
 */
#include "engine/ui/ui_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/font_atlas.h"

namespace engine {

FontAtlas* UiText::atlas() const { return font ? font : FontAtlas::Default(gameObject()->world()); }

bool UiText::Matches(const TextSettings& settings, const FontAtlas* atlas) const {
  const TextSettings& old = laidOutFor_.settings;
  // A new layout input has to be compared here as well, or changing it would leave the old glyphs
  // in place. Colour and effect are absent because they do not move characters.
  return laidOut_ && laidOutFor_.atlas == atlas && laidOutFor_.text == text && old.fontSize == settings.fontSize &&
         old.pixelsPerUnit == settings.pixelsPerUnit && old.rectSize == settings.rectSize &&
         old.horizontal == settings.horizontal && old.vertical == settings.vertical && old.wrap == settings.wrap &&
         old.lineSpacing == settings.lineSpacing;
}

const std::vector<PlacedGlyph>& UiText::Layout(const UiFrame& frame, float pixelsPerUnit) {
  TextSettings settings;
  settings.fontSize = fontSize;
  settings.pixelsPerUnit = pixelsPerUnit;
  settings.rectSize = frame.size();
  settings.horizontal = horizontalAlign;
  settings.vertical = verticalAlign;
  settings.wrap = wrap;
  settings.lineSpacing = lineSpacing;
  FontAtlas* fontAtlas = atlas();
  if (Matches(settings, fontAtlas)) return glyphs_;
  glyphs_.clear();
  info_ = {};
  if (fontAtlas) info_ = LayoutText(*fontAtlas, text, settings, glyphs_);
  // A null atlas is remembered too, so the text stays empty without further work until an atlas
  // turns up.
  laidOutFor_ = {text, settings, fontAtlas};
  laidOut_ = true;
  return glyphs_;
}

}  // namespace engine
