// The garage, where the player browses, buys and chooses cars before a race: the car on show
// turns on a lit showroom turntable, the arrows and a sideways swipe step through the six
// cards, a locked card shows its price and the buy button, and the play button races the car
// on show. The money sits in the top bar; the settings panel switches sound and vibration.
// F3 shows a frame counter for developers.
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera_component.h"
#include "engine/render/light_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_modal.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/feedback/bg_gradient.h"
#include "game/feedback/dou_dong_switch.h"
#include "game/feedback/fps.h"
#include "game/feedback/sound_controller.h"
#include "game/feedback/sound_toggle.h"
#include "game/feedback/ui_follow.h"
#include "game/progression/car_info.h"
#include "game/progression/card_swipe.h"
#include "game/progression/data.h"
#include "game/progression/money_text.h"
#include "game/progression/ui_event.h"
#include "scenes/car_templates.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/sounds.h"
#include "scenes/player_data.h"
#include "scenes/scene_catalog.h"

namespace scenes {
namespace {

// What each car costs, Car1 to Car6: the first is given, the rest take two to eight wins.
constexpr float kPrices[kCarCount] = {0, 300, 500, 800, 1200, 1600};
constexpr float kThirdTurnSeconds = 4.0f;  // a third of a turn of the turntable
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kPanel{0.08f, 0.1f, 0.2f, 0.92f};

// An interface object anchored at one point of its parent, `at` from there, `size` big.
engine::GameObject* Element(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 at,
                            glm::vec2 size) {
  engine::GameObject* element = engine::GameObject::Create(name, &parent->transform());
  auto* rect = element->AddComponent<engine::UiRect>();
  rect->SetAnchors(anchor, anchor);
  rect->pivot = kCentre;
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return element;
}

engine::UiText* Label(engine::GameObject* element, const std::string& text, float size, glm::vec4 color = glm::vec4(1)) {
  auto* label = element->AddComponent<engine::UiText>();
  label->text = text;
  label->fontSize = size;
  label->color = color;
  label->horizontalAlign = engine::HorizontalAlign::Center;
  label->verticalAlign = engine::VerticalAlign::Middle;
  label->effect = engine::TextEffect::Shadow;
  return label;
}

// A button with a caption; every press clicks, then runs `action` while `owner` lives.
template <class Action>
engine::GameObject* Button(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 at,
                           glm::vec2 size, const std::string& caption, glm::vec4 color, engine::Component* owner,
                           Action action) {
  engine::GameObject* button = Element(name, parent, anchor, at, size);
  button->AddComponent<engine::UiImage>()->color = color;
  auto* press = button->AddComponent<engine::UiButton>();
  press->onClick.AddListener([] { SoundController::Instance()->Click(); });
  press->onClick.AddListener(owner, action);
  Label(Element("Caption", button, kCentre, {0, 0}, size), caption, size.y * 0.42f, glm::vec4(1));
  return button;
}

engine::Canvas* OwnCanvas(engine::GameObject* holder, int sortOrder) {
  auto* canvas = holder->AddComponent<engine::Canvas>();
  canvas->sortOrder = sortOrder;
  return canvas;
}

void BuildShowroom() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 45.0f;
  camera->backgroundColor = {0.16f, 0.2f, 0.34f, 1.0f};
  const glm::vec3 seat{0.0f, 4.2f, -12.5f};
  eye->transform().SetPosition(seat);
  eye->transform().SetRotation(engine::LookRotation(glm::vec3(0.0f, 0.3f, 0.0f) - seat));
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform().SetRotation(engine::Euler(45.0f, 20.0f, 0.0f));
  sun->AddComponent<engine::Light>()->intensity = 1.1f;
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  MeshBuilder floorShape("GarageFloor");
  floorShape.AddBox({0.0f, -0.35f, 0.0f}, {12.0f, 0.25f, 12.0f}, {0.22f, 0.24f, 0.3f, 1.0f});
  auto* floorLook = floor->AddComponent<engine::MeshRenderer>();
  floorLook->mesh = std::make_shared<engine::Mesh>(floorShape.Build());
  floorLook->material = std::make_shared<engine::Material>();
}

engine::GameObject* BuildTurntable() {
  engine::GameObject* turntable = engine::GameObject::Create("Turntable");
  MeshBuilder disc("Turntable");
  disc.AddCylinder({0.0f, -0.05f, 0.0f}, {0.0f, 1.0f, 0.0f}, 3.6f, 0.06f, 40, {0.5f, 0.52f, 0.6f, 1.0f},
                   {0.75f, 0.77f, 0.85f, 1.0f});
  auto* look = turntable->AddComponent<engine::MeshRenderer>();
  look->mesh = std::make_shared<engine::Mesh>(disc.Build());
  look->material = std::make_shared<engine::Material>();
  // Turns go by thirds: a whole turn would read as no turn at all.
  engine::Tweens::LocalRotate(&turntable->transform(), {0.0f, 120.0f, 0.0f}, kThirdTurnSeconds)
      .SetEase(engine::Ease::Linear)
      .SetRelative()
      .SetLoops(-1, engine::LoopType::Incremental);
  return turntable;
}

// The card of car `index`: its body on the turntable, its name tag over the roof, and the
// price shown while it is locked ("Cost").
engine::GameObject* BuildCard(int index, engine::GameObject* turntable) {
  const std::string name = "Car" + std::to_string(index + 1);
  engine::GameObject* card = engine::GameObject::Create(name, &turntable->transform());
  auto* info = card->AddComponent<CarInfo>();
  info->costValue = kPrices[index];
  info->carTemplate = CarTemplate(name.c_str());
  const Data* data = Data::instancce.get();
  if (data && index < static_cast<int>(data->carList.size()))
    if (engine::GameObject* body = data->carList[static_cast<size_t>(index)].get())
      engine::Instantiate(body, &card->transform())->SetActive(true);

  engine::GameObject* roof = engine::GameObject::Create("Roof", &card->transform());
  roof->transform().SetLocalPosition({0.0f, 2.6f, 0.0f});
  engine::GameObject* tag = engine::GameObject::Create("Tag", &card->transform());
  OwnCanvas(tag, 1);
  engine::GameObject* tagLabel = Element("Name", tag, kCentre, {0, 0}, {300, 60});
  Label(tagLabel, name, 44.0f, kGold);
  auto* follow = tagLabel->AddComponent<UIfollow>();
  follow->m_target = &roof->transform();
  follow->m_ui = tagLabel->GetComponent<engine::UiRect>();

  engine::GameObject* cost = engine::GameObject::Create("Cost", &card->transform());
  OwnCanvas(cost, 1);
  engine::GameObject* price = Element("Price", cost, kCentre, {0, -60}, {420, 70});
  price->AddComponent<engine::UiImage>()->color = kPanel;
  Label(price, "Locked  " + MoneyText(kPrices[index]) + " coins", 36.0f, kGold);
  cost->SetActive(index != 0);
  card->SetActive(index == 0);
  return card;
}

// The three things the garage switches per card: buy and its hint for a locked car, the mark
// of a car the player owns for an unlocked one (the play button races whichever car is on
// show). The scene starts on Car1, which every player owns.
void BuildCardButtons(UIEvent* garage, engine::GameObject* canvas) {
  engine::GameObject* panel = Element("ButtonPanel", canvas, {0.5f, 0.0f}, {0, 330}, {720, 120});
  garage->buttonPanel = &panel->transform();
  engine::GameObject* unlock = Element("UnLock", panel, kCentre, {0, 0}, {720, 120});
  Button("BuyButton", unlock, kCentre, {0, 0}, {320, 96}, "Buy", {0.85f, 0.45f, 0.1f, 1.0f},
         garage, [garage] { garage->UnLock(); });
  engine::GameObject* play = Element("Play", panel, kCentre, {0, 0}, {720, 120});
  Label(Element("Owned", play, kCentre, {0, 0}, {320, 96}), "Yours", 40.0f, kGold);
  engine::GameObject* tryIt = Element("Play_UnLock", panel, {0.5f, 0.0f}, {0, -20}, {720, 50});
  Label(tryIt, "Not yours yet: race it once to try it", 28.0f, glm::vec4(0.85f));
  unlock->SetActive(false);
  tryIt->SetActive(false);
}

void BuildTopBar(UIEvent* garage, engine::GameObject* canvas) {
  engine::GameObject* bar = Element("TopBar", canvas, {0.5f, 1.0f}, {0, -70}, {720, 140});
  bar->AddComponent<engine::UiImage>();
  auto* gradient = bar->AddComponent<BgGradient>();
  gradient->startColor = {0.05f, 0.07f, 0.16f, 1.0f};
  gradient->endColor = {0.2f, 0.3f, 0.6f, 1.0f};
  gradient->gradientType = GradientType::Horizontal;
  Label(Element("Title", bar, {0.0f, 0.5f}, {150, 0}, {260, 80}), "GARAGE", 48.0f);
  Label(Element("Coins", bar, {1.0f, 0.5f}, {-290, 0}, {120, 60}), "Coins", 32.0f, kGold);
  garage->Money = Label(Element("Money", bar, {1.0f, 0.5f}, {-160, 0}, {150, 60}), "0", 44.0f, kGold);
}

// A switch of the settings panel: its button flips `toggle`, whose marks say On or Off.
template <class Toggle>
void SettingRow(engine::GameObject* panel, const char* name, const char* title, float y) {
  engine::GameObject* row = Element(name, panel, kCentre, {0, y}, {480, 90});
  row->AddComponent<engine::UiImage>()->color = {0.15f, 0.18f, 0.3f, 1.0f};
  Label(Element("Title", row, {0.0f, 0.5f}, {130, 0}, {240, 80}), title, 36.0f);
  auto* toggle = row->AddComponent<Toggle>();
  toggle->onMark = Label(Element("On", row, {1.0f, 0.5f}, {-90, 0}, {140, 80}), "On", 36.0f, {0.4f, 1, 0.5f, 1})->gameObject();
  toggle->offMark = Label(Element("Off", row, {1.0f, 0.5f}, {-90, 0}, {140, 80}), "Off", 36.0f, {1, 0.45f, 0.4f, 1})->gameObject();
  auto* press = row->AddComponent<engine::UiButton>();
  press->onClick.AddListener([] { SoundController::Instance()->Click(); });
  press->onClick.AddListener(toggle, [toggle] { toggle->Toggle(); });
}

// A frames-per-second readout in the bottom corner, hidden until F3 shows it.
void BuildFrameCounter(engine::GameObject* canvas) {
  engine::GameObject* readout = Element("FpsText", canvas, {0.0f, 0.0f}, {70, 40}, {120, 50});
  canvas->AddComponent<Fps>()->fpsTarget = Label(readout, "0", 30.0f, {0.6f, 1, 0.6f, 1});
  readout->SetActive(false);
}

void BuildSettings(engine::GameObject* canvas) {
  // The button comes before the panel, which then lies over it as over everything else.
  Button("SettingsButton", canvas, {1.0f, 1.0f}, {-80, -200}, {120, 60}, "Settings", {0.2f, 0.25f, 0.4f, 1.0f},
         canvas->GetComponent<engine::Canvas>(), [canvas] {
           if (engine::Transform* panel = canvas->transform().Find("Settings")) panel->gameObject()->SetActive(true);
         });
  engine::GameObject* panel = Element("Settings", canvas, kCentre, {0, 0}, {560, 560});
  panel->AddComponent<engine::UiImage>()->color = kPanel;
  // Open, it takes every tap, so that RACE! and the arrows cannot be pressed under it.
  panel->AddComponent<engine::UiModal>();
  Label(Element("Heading", panel, {0.5f, 1.0f}, {0, -60}, {400, 70}), "Settings", 44.0f);
  SettingRow<SoundToggle>(panel, "SoundButton", "Sound", 100);
  SettingRow<DouDongSwitch>(panel, "VibrationButton", "Vibration", -10);

  Button("CloseButton", panel, {0.5f, 0.0f}, {0, 70}, {240, 80}, "Close", {0.3f, 0.3f, 0.4f, 1.0f}, panel->GetComponent<engine::UiImage>(),
         [panel] { panel->SetActive(false); });
  panel->SetActive(false);
}

}  // namespace

void BuildGarage() {
  PreparePlayerData();
  BuildSoundPlayers();
  BuildShowroom();
  engine::GameObject* turntable = BuildTurntable();
  engine::GameObject* holder = engine::GameObject::Create("Garage");
  auto* garage = holder->AddComponent<UIEvent>();
  for (int i = 0; i < kCarCount; ++i) garage->carCard.emplace_back(&BuildCard(i, turntable)->transform());

  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  OwnCanvas(canvas, 2);
  // A swipe across the car on show turns to the next or the previous card; a tap does nothing.
  engine::GameObject* showroom = Element("ShowroomSwipe", canvas, kCentre, {0, 60}, {460, 420});
  showroom->AddComponent<engine::UiImage>()->color = glm::vec4(0.0f);
  showroom->AddComponent<CardSwipe>()->garage = garage;
  BuildTopBar(garage, canvas);
  garage->num = Label(Element("Counter", canvas, {0.5f, 0.0f}, {0, 450}, {300, 60}), "（1 / 6）", 36.0f);
  // The garage's LeftSwitch is the step forwards: ">" runs it, "<" steps back.
  Button("LeftButton", canvas, {0.0f, 0.5f}, {70, 120}, {100, 140}, "<", {0.2f, 0.25f, 0.4f, 0.9f},
         garage, [garage] { garage->RightSwitch(); });
  Button("RightButton", canvas, {1.0f, 0.5f}, {-70, 120}, {100, 140}, ">", {0.2f, 0.25f, 0.4f, 0.9f},
         garage, [garage] { garage->LeftSwitch(); });
  BuildCardButtons(garage, canvas);
  Button("PlayButton", canvas, {0.5f, 0.0f}, {0, 160}, {480, 140}, "RACE!", {0.15f, 0.7f, 0.3f, 1.0f},
         garage, [garage] { garage->PlayGame(); });
  BuildSettings(canvas);
  BuildFrameCounter(canvas);
}

}  // namespace scenes
