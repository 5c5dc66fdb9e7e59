// Build-time tool of the browser build: bakes the interface font's atlas for every character
// the game can show, so that the page ships a small picture instead of the 5 MB font. The
// characters are the printable ASCII ones (numbers, money, Latin names) and every other
// character written anywhere in the game's and scenes' sources, where all its texts live.
//
//   bake_font_atlas FONT PIXEL_SIZE OUT SOURCE...
#include <cstdio>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/utf8.h"

namespace {

void AddSourceCharacters(const std::string& path, std::set<char32_t>& characters) {
  std::string text;
  if (engine::ReadWholeFile(path, text) != engine::WholeFile::kRead)
    std::fprintf(stderr, "bake_font_atlas: cannot read %s\n", path.c_str());
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = engine::DecodeUtf8(text, offset);
    if (character >= 0x80 && character != engine::kReplacementCharacter) characters.insert(character);
  }
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: bake_font_atlas FONT PIXEL_SIZE OUT SOURCE...\n");
    return 2;
  }
  engine::Debug::AddSink([](engine::LogLevel, std::string_view line) {
    std::fprintf(stderr, "bake_font_atlas: %.*s\n", static_cast<int>(line.size()), line.data());
  });
  auto atlas = engine::FontAtlas::FromFont(engine::Font::Load(argv[1], 0));
  const int pixelSize = std::atoi(argv[2]);
  if (!atlas || pixelSize <= 0) return 1;

  std::set<char32_t> characters;
  for (char32_t c = 0x20; c < 0x7F; ++c) characters.insert(c);
  for (int i = 4; i < argc; ++i) AddSourceCharacters(argv[i], characters);
  std::string shown;
  int missing = 0;
  for (const char32_t c : characters) {
    if (atlas->HasGlyph(c))
      shown += Utf8(c);
    else
      ++missing;
  }
  if (!atlas->Bake(shown, pixelSize, argv[3])) return 1;
  std::printf("bake_font_atlas: %zu characters at %d px (%d not in the font)\n", characters.size() - missing,
              pixelSize, missing);
  return 0;
}
