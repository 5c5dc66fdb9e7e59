/*
 * Carries text, numbers and bytes between the C++ game and the page's JavaScript. The EM_JS
 * functions are the JavaScript half; the functions below them wrap each one in C++ types. Text
 * coming from the page is allocated with _malloc, copied into a std::string and freed here. Calls
 * to the page's racerPage object do nothing when the page has not defined it.
 */
#include "app/web/web_page.h"

#include <cerrno>
#include <cstdlib>

#include <emscripten.h>

#include "engine/core/log.h"

namespace racer_web {
namespace {

// Relies on engine::LogLevel's numbers: 2 goes out as an error, 1 as a warning, anything else as
// plain log.
EM_JS(void, racer_console, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level == 2) console.error(line);
  else if (level == 1) console.warn(line);
  else console.log(line);
});

// The digits of ?seed=, or an empty string, in memory the caller frees.
EM_JS(char*, racer_page_seed, (), {
  const text = new URLSearchParams(location.search).get("seed") || "";
  const digits = text.length <= 19 && text.split("").every(function(c) { return c >= "0" && c <= "9"; }) ? text : "";
  const size = lengthBytesUTF8(digits) + 1;
  const memory = _malloc(size);
  stringToUTF8(digits, memory, size);
  return memory;
});

// Only the name's presence counts, so ?autoplay=0 turns the driver on as well.
EM_JS(int, racer_page_autoplay, (), { return new URLSearchParams(location.search).has("autoplay") ? 1 : 0; });

// The text of ?scene=, at most 64 bytes of it, or an empty string, in memory the caller frees.
EM_JS(char*, racer_page_scene_wanted, (), {
  const text = (new URLSearchParams(location.search).get("scene") || "").slice(0, 64);
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

// racer.data as the page downloaded it, copied into the game's memory once and then let go.
EM_JS(int, racer_page_data_size, (), { return globalThis.racerPage && racerPage.data ? racerPage.data.byteLength : 0; });
// `to` must have room for racer_page_data_size() bytes. Dropping racerPage.data makes that size 0
// from then on, so a second DataFromPage returns empty.
EM_JS(void, racer_page_data_take, (char* to), {
  HEAPU8.set(new Uint8Array(racerPage.data), to);
  racerPage.data = null;
});

EM_JS(void, racer_page_first_frame, (), { globalThis.racerPage && racerPage.firstFrame(); });
EM_JS(void, racer_page_scene, (const char* name), { globalThis.racerPage && racerPage.scene(UTF8ToString(name)); });
EM_JS(void, racer_page_failure, (const char* text), { globalThis.racerPage && racerPage.fail(UTF8ToString(text)); });

}  // namespace

void SendLogToConsole() {
  engine::Debug::AddSink([](engine::LogLevel level, std::string_view text) {
    // UTF8ToString reads up to a zero byte, which a string_view need not have, so a std::string
    // copy is passed.
    racer_console(static_cast<int>(level), std::string(text).c_str());
  });
}

std::optional<uint64_t> SeedFromPage() {
  char* text = racer_page_seed();
  const std::string digits = text;
  std::free(text);
  // A seed that is missing, longer than 19 characters or not all digits arrives empty: ?seed=12x
  // leaves the seed unset, it does not give 12.
  if (digits.empty()) return std::nullopt;
  errno = 0;
  const unsigned long long seed = std::strtoull(digits.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return static_cast<uint64_t>(seed);
}

bool AutoplayFromPage() { return racer_page_autoplay() != 0; }

std::string SceneFromPage() {
  char* text = racer_page_scene_wanted();
  std::string name = text;
  std::free(text);
  return name;
}

std::string DataFromPage() {
  std::string bytes(static_cast<std::size_t>(racer_page_data_size()), '\0');
  if (!bytes.empty()) racer_page_data_take(bytes.data());
  return bytes;
}

void TellFrameShown(const engine::World& world) {
  static bool first = true;
  static std::string shown;
  if (first) racer_page_first_frame();
  first = false;
  // Compares names, so loading the scene already shown again sends the page nothing.
  if (world.activeScene().name() == shown) return;
  shown = world.activeScene().name();
  racer_page_scene(shown.c_str());
}
void TellFailure(const std::string& message) { racer_page_failure(message.c_str()); }

}  // namespace racer_web
