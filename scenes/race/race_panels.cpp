// The race's interface. Sections, in order: layout of the top row and the portraits; small
// element helpers; the start panel; the in-race panel (corner switches, pause button, the
// figures and the bar); the result panels and the pause panel; the buttons' actions; the
// canvas, building the panels and wiring their buttons.
#include "scenes/race/race_panels.h"

#include <algorithm>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_modal.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/feedback/dou_dong_switch.h"
#include "game/feedback/play_on_show.h"
#include "game/feedback/sound_toggle.h"
#include "game/progression/data.h"
#include "game/progression/race_order.h"
#include "game/progression/race_pause.h"
#include "scenes/content/sounds.h"
#include "scenes/frame_counter.h"
#include "scenes/race/race_art.h"
#include "scenes/race/race_name_tags.h"
#include "scenes/ui_element.h"

namespace scenes {
namespace {

constexpr glm::vec2 kTopCentre{0.5f, 1.0f};
// The canvas is never narrower than the reference width, so a row laid out within it fits.
constexpr float kReferenceWidth = 720.0f;
constexpr float kLayoutHeight = 1080.0f;
constexpr float kEdgeMargin = 8.0f;
// The top row sits below a phone's status bar and camera notch.
constexpr float kTopRowY = -84.0f;
// The smallest thing a finger presses: 48 CSS pixels on a phone 360 CSS pixels wide.
constexpr float kTouchSize = 96.0f;
constexpr float kSwitchGap = 8.0f;
// The pause button in the top left corner; sound and vibration side by side in the right.
constexpr float kPauseX = kEdgeMargin + 0.5f * kTouchSize;
constexpr float kRightColumnWidth = 2.0f * kTouchSize + kSwitchGap;
// The bar fills the row between them, with a gap either side.
constexpr float kBarGap = 20.0f;
constexpr float kBarLeft = kEdgeMargin + kTouchSize + kBarGap;
constexpr float kBarRight = kReferenceWidth - kEdgeMargin - kRightColumnWidth - kBarGap;
constexpr float kBarWidth = kBarRight - kBarLeft;
constexpr float kBarY = kTopRowY + 18.0f;
// The place, lap and coin figures sit under the bar, still beside the corner buttons.
constexpr float kFiguresY = kTopRowY - 26.0f;
constexpr float kSlotSize = 96.0f;
constexpr float kSlotGap = 12.0f;
// Below the top row's buttons, so that the portraits never sit under them.
constexpr float kSlotRowY = kTopRowY - 0.5f * kTouchSize - 40.0f - 0.5f * kSlotSize;
constexpr glm::vec4 kPlaceGold{1.0f, 0.85f, 0.2f, 1.0f};

engine::UiImage* Picture(engine::GameObject* element, const std::shared_ptr<const engine::Texture>& texture) {
  auto* image = element->AddComponent<engine::UiImage>();
  image->texture = texture.get();
  image->preserveAspect = true;
  return image;
}

// The portrait slots' side, shrunk to fit the reference width when a race has many rivals.
float SlotSize(int slots) {
  const float fitted = (kReferenceWidth - 2.0f * kEdgeMargin) / static_cast<float>(slots) - kSlotGap;
  return std::min(kSlotSize, fitted);
}

StartUI* BuildStartPanel(engine::GameObject* canvas, engine::Transform* aiCars, int rivalCount) {
  engine::GameObject* panel = UiLayer("StartPanel", canvas);
  auto* start = panel->AddComponent<StartUI>();
  start->aiCarTra = aiCars;
  start->playerIcon = Art().playerIcon;
  // A row across the top; the player's marker shows on its own slot.
  const int slots = rivalCount + 1;
  const float size = SlotSize(slots);
  for (int i = 0; i < slots; ++i) {
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(slots - 1)) * (size + kSlotGap);
    engine::GameObject* slot = UiElement("Slot" + std::to_string(i + 1), panel, kTopCentre, {x, kSlotRowY}, glm::vec2(size));
    start->playerImg.emplace_back(Picture(slot, Art().slot));
    engine::GameObject* marker = UiElement("Marker", slot, {0.5f, 0.0f}, {0.0f, -18.0f}, {size, 28.0f});
    UiLabel(marker, "YOU", 22.0f)->color = {1.0f, 0.85f, 0.2f, 1.0f};
    marker->SetActive(false);
  }
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* number = UiElement("Number" + std::to_string(i + 1), panel, kCentre, {0.0f, 80.0f}, {256.0f, 256.0f});
    Picture(number, Art().countdown[static_cast<size_t>(i)]);
    number->AddComponent<PlayOnShow>()->clip = Sounds().countdown;
    start->number.emplace_back(number);
  }
  engine::GameObject* hint = UiElement("WaitTips", panel, kCentre, {0.0f, -260.0f}, {560.0f, 60.0f});
  UiLabel(hint, "Waiting for rivals...", 40.0f);
  start->waitTips = &hint->transform();
  return start;
}

// A switch of the top corner: one tap flips it; its marks read On or Off.
template <class Toggle>
void BuildCornerSwitch(engine::GameObject* panel, const char* name, const char* caption, float x) {
  engine::GameObject* button = UiElement(name, panel, {1.0f, 1.0f}, {x, kTopRowY}, glm::vec2(kTouchSize));
  button->AddComponent<engine::UiImage>()->texture = Art().darkButton.get();
  auto* toggle = button->AddComponent<Toggle>();
  toggle->onMark = UiLabel(UiLayer("On", button), std::string(caption) + "\nOn", 24.0f)->gameObject();
  engine::UiText* off = UiLabel(UiLayer("Off", button), std::string(caption) + "\nOff", 24.0f);
  off->color = {1.0f, 0.55f, 0.5f, 1.0f};
  toggle->offMark = off->gameObject();
  button->AddComponent<engine::UiButton>()->onClick.AddListener(toggle, [toggle] { toggle->Toggle(); });
}

// Sound and vibration can be switched off mid-race, as in the garage's settings: buttons in
// the top corner beside the progress bar, clear of the finger that steers.
void BuildCornerSwitches(engine::GameObject* panel) {
  const float right = -kEdgeMargin - 0.5f * kTouchSize;
  BuildCornerSwitch<SoundToggle>(panel, "SoundButton", "Sound", right);
  BuildCornerSwitch<DouDongSwitch>(panel, "VibrationButton", "Vibrate", right - kTouchSize - kSwitchGap);
}

// Two white bars on a round dark button: the sign every player knows.
engine::GameObject* BuildPauseButton(engine::GameObject* panel) {
  engine::GameObject* button = UiElement("PauseButton", panel, {0.0f, 1.0f}, {kPauseX, kTopRowY}, glm::vec2(kTouchSize));
  button->AddComponent<engine::UiImage>()->texture = Art().darkButton.get();
  button->AddComponent<engine::UiButton>();
  for (const float x : {-12.0f, 12.0f}) {
    auto* bar = UiElement("Bar", button, kCentre, {x, 0.0f}, {14.0f, 40.0f})->AddComponent<engine::UiImage>();
    bar->raycastTarget = false;
  }
  return button;
}

// A figure under the bar: a small caption and its value, "LAP" over "1/3".
engine::UiText* BuildFigure(engine::GameObject* panel, const char* name, const char* caption, float x, float width) {
  engine::GameObject* figure = UiElement(name, panel, kTopCentre, {x, kFiguresY}, {width, 64.0f});
  auto* title = UiLabel(UiElement("Caption", figure, kTopCentre, {0.0f, -10.0f}, {width, 24.0f}), caption, 22.0f);
  title->color = {0.9f, 0.92f, 1.0f, 0.9f};
  auto* value = UiLabel(UiElement("Value", figure, {0.5f, 0.0f}, {0.0f, 20.0f}, {width, 40.0f}), "", 36.0f);
  value->effect = engine::TextEffect::Outline;
  value->effectColor = {0.05f, 0.08f, 0.2f, 0.85f};
  return value;
}

RaceFigures BuildFigures(engine::GameObject* panel) {
  // Three equal columns under the bar, centred on it.
  const float column = kBarWidth / 3.0f;
  const float centre = 0.5f * (kBarLeft + kBarRight) - 0.5f * kReferenceWidth;
  RaceFigures figures;
  figures.place = BuildFigure(panel, "Place", "PLACE", centre - column, column);
  figures.lap = BuildFigure(panel, "Lap", "LAP", centre, column);
  figures.coins = BuildFigure(panel, "Coins", "COINS", centre + column, column);
  figures.place->fontSize = 44.0f;
  figures.place->color = kPlaceGold;
  return figures;
}

engine::Transform* BuildGamingPanel(engine::GameObject* canvas, RacePanels& panels) {
  engine::GameObject* panel = UiLayer("GamingPanel", canvas);
  BuildCornerSwitches(panel);
  panels.pauseButton = BuildPauseButton(panel);
  const float barX = 0.5f * (kBarLeft + kBarRight) - 0.5f * kReferenceWidth;
  // A dark board under the bar and the figures keeps them readable over a bright sky.
  const float boardTop = kTopRowY + 0.5f * kTouchSize, boardBottom = kFiguresY - 34.0f;
  auto* board = UiElement("Board", panel, kTopCentre, {barX, 0.5f * (boardTop + boardBottom)},
                        {kBarWidth + kBarGap, boardTop - boardBottom})->AddComponent<engine::UiImage>();
  board->texture = Art().darkButton.get();
  board->raycastTarget = false;
  engine::GameObject* bar = UiElement("Slider", panel, kTopCentre, {barX, kBarY}, {kBarWidth, 30.0f});
  auto* groove = bar->AddComponent<engine::UiImage>();
  groove->texture = Art().progressTrack.get();
  engine::GameObject* fill = UiLayer("Fill", bar);
  fill->AddComponent<engine::UiImage>()->texture = Art().progressFill.get();
  auto* slider = bar->AddComponent<engine::UiSlider>();
  slider->fillRect = fill->GetComponent<engine::UiRect>();
  slider->SetValue(0.0f);
  panels.figures = BuildFigures(panel);
  return &panel->transform();
}

engine::GameObject* BuildButton(engine::GameObject* panel, const char* name, const char* text, float x) {
  engine::GameObject* button = UiElement(name, panel, {0.5f, 0.0f}, {x, 94.0f}, {170.0f, kTouchSize});
  button->AddComponent<engine::UiImage>()->texture = Art().button.get();
  button->AddComponent<engine::UiButton>();
  UiLabel(UiLayer("Label", button), text, 30.0f);
  return button;
}

// A value row of a result panel: a caption on the left, the text "<row>/Value" on the right.
void BuildValueRow(engine::GameObject* panel, const char* row, const char* caption, float y) {
  engine::GameObject* line = UiElement(row, panel, kCentre, {0.0f, y}, {440.0f, 70.0f});
  UiLabel(UiElement("Caption", line, {0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, 70.0f}), caption, 36.0f);
  UiLabel(UiElement("Value", line, {1.0f, 0.5f}, {-110.0f, 0.0f}, {220.0f, 70.0f}), "", 48.0f);
}

// `height`: room for the panel's rows between its title and its buttons.
engine::GameObject* BuildResultPanel(engine::GameObject* canvas, const char* name, const char* title, float height) {
  engine::GameObject* panel = UiElement(name, canvas, kCentre, {0.0f, 0.0f}, {600.0f, height});
  panel->AddComponent<engine::UiImage>()->texture = Art().panel.get();
  panel->AddComponent<engine::UiModal>();  // nothing under a result panel can be pressed
  UiLabel(UiElement("Title", panel, kTopCentre, {0.0f, -80.0f}, {560.0f, 90.0f}), title, 60.0f);
  panel->SetActive(false);
  return panel;
}

engine::GameObject* BuildWinPanel(engine::GameObject* canvas) {
  engine::GameObject* panel = BuildResultPanel(canvas, "WinPanel", "You finished!", 620.0f);
  BuildValueRow(panel, "Rank", "Place", 90.0f);
  BuildValueRow(panel, "Money", "Reward", 0.0f);
  // No "Again" here: the win has already moved the stored level on, so a replay would be
  // paid as a level the player never plays. The next race or the garage, then.
  BuildButton(panel, "Continue", "Next", -110.0f);
  BuildButton(panel, "Exit", "Garage", 110.0f);
  return panel;
}

engine::GameObject* BuildLosePanel(engine::GameObject* canvas) {
  engine::GameObject* panel = BuildResultPanel(canvas, "LosePanel", "Off the road!", 360.0f);
  BuildButton(panel, "Restart", "Again", -110.0f);
  BuildButton(panel, "Exit", "Garage", 110.0f);
  return panel;
}

// The pause panel dims the whole race and takes every tap; its buttons stand one above the
// other, the one that carries on first and largest.
engine::GameObject* BuildPausePanel(engine::GameObject* canvas) {
  engine::GameObject* shade = UiLayer("PausePanel", canvas);
  shade->AddComponent<engine::UiImage>()->color = {0.02f, 0.03f, 0.1f, 0.55f};
  shade->AddComponent<engine::UiModal>();
  engine::GameObject* box = UiElement("Box", shade, kCentre, {0.0f, 0.0f}, {520.0f, 560.0f});
  box->AddComponent<engine::UiImage>()->texture = Art().panel.get();
  UiLabel(UiElement("Title", box, kTopCentre, {0.0f, -80.0f}, {480.0f, 90.0f}), "Paused", 60.0f);
  const struct {
    const char* name;
    const char* text;
    float y;
    const engine::Texture* art;
  } buttons[] = {{"Resume", "Resume", 50.0f, Art().goButton.get()},
                 {"Restart", "Restart", -80.0f, Art().button.get()},
                 {"Exit", "Garage", -200.0f, Art().button.get()}};
  for (const auto& entry : buttons) {
    engine::GameObject* button = UiElement(entry.name, box, kCentre, {0.0f, entry.y}, {360.0f, 104.0f});
    button->AddComponent<engine::UiImage>()->texture = entry.art;
    button->AddComponent<engine::UiButton>();
    UiLabel(UiLayer("Label", button), entry.text, 40.0f);
  }
  shade->SetActive(false);
  return shade;
}

void OnClick(engine::GameObject* panel, const char* button, GamePlayPart* part, void (*action)(GamePlayPart&)) {
  engine::Transform* found = panel->transform().Find(button);
  auto* control = found ? found->gameObject()->GetComponent<engine::UiButton>() : nullptr;
  if (!control) return;
  engine::Handle<GamePlayPart> target(part);
  control->onClick.AddListener(part, [target, action] {
    if (GamePlayPart* live = target.get()) action(*live);
  });
}

}  // namespace

engine::Canvas* AddRaceCanvas(engine::GameObject* holder, int sortOrder) {
  auto* canvas = holder->AddComponent<engine::Canvas>();
  // Every portrait phone gets the 720-wide layout at the size of its width; a landscape
  // window, held by its height, gets it larger than a 1280-high reference would allow, since
  // the race's panels need no more than this height.
  canvas->referenceResolution = {kReferenceWidth, kLayoutHeight};
  canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
  canvas->sortOrder = sortOrder;
  return canvas;
}

RacePanels BuildRacePanels(engine::Transform* aiCars, int rivalCount) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  AddRaceCanvas(canvas, kPanelsSortOrder);
  RacePanels panels;
  panels.gaming = BuildGamingPanel(canvas, panels);
  panels.start = BuildStartPanel(canvas, aiCars, rivalCount);
  panels.win = BuildWinPanel(canvas);
  panels.lose = BuildLosePanel(canvas);
  panels.pausePanel = BuildPausePanel(canvas);
  BuildFrameCounter(canvas);
  panels.pause = canvas->AddComponent<RacePause>();
  panels.pause->pausePanel = panels.pausePanel;
  panels.pause->pauseButton = panels.pauseButton;
  PinNameTags(aiCars);
  return panels;
}

void WirePanelButtons(const RacePanels& panels, GamePlayPart* part) {
  const auto restart = [](GamePlayPart& flow) { flow.RestartGame(); };
  const auto exit = [](GamePlayPart& flow) { flow.ExitGames(); };
  // The stored level has already moved on: the race the garage would open, with the same car.
  const auto next = [](GamePlayPart& flow) {
    flow.LevelPass();
    if (const Data* data = Data::instancce.get()) engine::SceneManager::LoadScene(NextRaceScene(*data));
  };
  OnClick(panels.win, "Continue", part, next);
  OnClick(panels.win, "Exit", part, exit);
  OnClick(panels.lose, "Restart", part, restart);
  OnClick(panels.lose, "Exit", part, exit);
  OnClick(panels.pausePanel, "Box/Restart", part, restart);
  OnClick(panels.pausePanel, "Box/Exit", part, exit);
  engine::Handle<RacePause> pause(panels.pause);
  const auto onPauseButton = [&](engine::GameObject* holder, const char* name, void (RacePause::*action)()) {
    engine::Transform* found = holder ? holder->transform().Find(name) : nullptr;
    auto* control = found ? found->gameObject()->GetComponent<engine::UiButton>() : nullptr;
    if (control) control->onClick.AddListener(panels.pause, [pause, action] {
      if (RacePause* live = pause.get()) (live->*action)();
    });
  };
  onPauseButton(panels.pausePanel, "Box/Resume", &RacePause::Resume);
  if (panels.pauseButton)
    panels.pauseButton->GetComponent<engine::UiButton>()->onClick.AddListener(panels.pause, [pause] {
      if (RacePause* live = pause.get()) live->Pause();
    });
}

}  // namespace scenes
