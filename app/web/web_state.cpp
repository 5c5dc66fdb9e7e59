#include "app/web/web_state.h"

#include <cctype>
#include <limits>
#include <string>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include <emscripten.h>

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/notice_banner.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/progression/race_pause.h"
#include "game/race/player_controller.h"
#include "scenes/scene_catalog.h"
#include "scenes/showroom_interface.h"

namespace racer_web {
namespace {

engine::World* exposed = nullptr;
std::function<void()> beforeExposedFrame;

const Korvane::PlayerController* Player() {
  return exposed ? exposed->FindObjectOfType<Korvane::PlayerController>() : nullptr;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Whether the button's interface has been laid out on this screen. A scene loaded at the end
// of the last frame still stands at the design size until its first frame: a tap aimed by
// that layout would land elsewhere on the screen the player sees.
bool LaidOutOnScreen(const engine::UiButton& button) {
  const engine::Canvas* canvas = nullptr;
  engine::ComputeUiFrame(*button.gameObject(), &canvas);
  return canvas && canvas->screenSize() == glm::vec2(engine::Screen::size());
}

// The centre of the first shown, pressable button whose name has `word` in it, whatever the
// case ("play" finds "PlayButton"), as fractions of the screen from its top left.
std::optional<glm::vec2> ButtonCentre(std::string_view word) {
  if (!exposed) return std::nullopt;
  const std::string wanted = Lower(word);
  for (const engine::UiButton* button : exposed->FindObjectsOfType<engine::UiButton>()) {
    const auto* rect = button->gameObject()->GetComponent<engine::UiRect>();
    if (Lower(button->gameObject()->name()).find(wanted) == std::string::npos || !button->IsInteractable() || !rect ||
        !LaidOutOnScreen(*button))
      continue;
    const glm::vec4 bounds = rect->GetScreenRectTopLeft();
    return glm::vec2(bounds.x + bounds.z / 2, bounds.y + bounds.w / 2) / glm::vec2(engine::Screen::size());
  }
  return std::nullopt;
}

}  // namespace

void ExposeState(engine::World& world, std::function<void()> beforeFrame) {
  exposed = &world;
  beforeExposedFrame = std::move(beforeFrame);
}

}  // namespace racer_web

using racer_web::beforeExposedFrame;
using racer_web::ButtonCentre;
using racer_web::exposed;
using racer_web::Player;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* racer_scene_name() { return exposed ? exposed->activeScene().name().c_str() : ""; }

EMSCRIPTEN_KEEPALIVE int racer_frame_count() { return exposed ? static_cast<int>(exposed->time().frameCount) : 0; }

// The player's car's sideways place on the road; not a number when there is no player car.
EMSCRIPTEN_KEEPALIVE float racer_player_x() {
  const Korvane::PlayerController* player = Player();
  const engine::Transform* carrier = player ? player->horizontalAni.get() : nullptr;
  return carrier ? carrier->localPosition().x : std::numeric_limits<float>::quiet_NaN();
}

// Whether the player's race has started (the countdown is over) and not yet ended.
EMSCRIPTEN_KEEPALIVE int racer_player_racing() {
  const Korvane::PlayerController* player = Player();
  return player && player->is_GameStart && !player->is_GameFinish ? 1 : 0;
}

// Where to touch the button named with `word` (fractions of the screen from the top left); -1 when none.
EMSCRIPTEN_KEEPALIVE float racer_button_x(const char* name) {
  const auto centre = ButtonCentre(name);
  return centre ? centre->x : -1.0f;
}
EMSCRIPTEN_KEEPALIVE float racer_button_y(const char* name) {
  const auto centre = ButtonCentre(name);
  return centre ? centre->y : -1.0f;
}

// Whether the race on screen is paused (its pause panel up).
EMSCRIPTEN_KEEPALIVE int racer_paused() {
  const RacePause* pause = exposed ? exposed->FindObjectOfType<RacePause>() : nullptr;
  return pause && pause->isPaused() ? 1 : 0;
}
// The page covers the game with a prompt of its own (turn the phone upright), or uncovers it:
// the game takes it as losing or getting back focus, so a race pauses until the player taps Resume.
EMSCRIPTEN_KEEPALIVE void racer_page_covered(int covered) {
  if (!exposed) return;
  exposed->MakeCurrent();
  engine::CurrentInput().PushFocus(covered == 0);
}
// The browser's back from the showroom's own entry in its history: the garage, as the
// showroom's back button opens it; anywhere else it does nothing.
EMSCRIPTEN_KEEPALIVE void racer_leave_showroom() {
  if (!exposed || exposed->activeScene().buildIndex() != scenes::kShowroomScene) return;
  exposed->MakeCurrent();
  scenes::LeaveShowroom();
}
// The words of the notices on screen (saves that cannot be written), one a line.
EMSCRIPTEN_KEEPALIVE const char* racer_notices() {
  static std::string words;
  words.clear();
  if (!exposed) return words.c_str();
  for (const engine::NoticeBanner* banner : exposed->FindObjectsOfType<engine::NoticeBanner>())
    if (const engine::UiText* text = banner->gameObject()->GetComponentInChildren<engine::UiText>())
      words += text->text + "\n";
  return words.c_str();
}
EMSCRIPTEN_KEEPALIVE float racer_money() { return engine::Prefs::GetFloat("Money", 0.0f); }
EMSCRIPTEN_KEEPALIVE int racer_level() { return engine::Prefs::GetInt("GameLevel", 1); }
EMSCRIPTEN_KEEPALIVE int racer_guide_won() { return engine::Prefs::GetInt("GuideLevel", 0); }

// Runs `frames` frames of game logic at 1/60 s as fast as they go, without drawing, and
// returns the milliseconds each took: the figure compared with the native build's.
EMSCRIPTEN_KEEPALIVE double racer_measure_logic(int frames) {
  if (!exposed || frames <= 0) return 0.0;
  auto* render = exposed->GetSystem<engine::RenderSystem>();
  render->SetDrawEachFrame(false);
  const double start = emscripten_get_now();
  for (int frame = 0; frame < frames; ++frame) {
    if (beforeExposedFrame) beforeExposedFrame();
    exposed->Frame(1.0f / 60.0f);
  }
  const double each = (emscripten_get_now() - start) / frames;
  render->SetDrawEachFrame(true);
  return each;
}

}  // extern "C"
