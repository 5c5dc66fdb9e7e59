// The garage, where the player browses, buys and chooses cars before a race: the car on show
// turns slowly on a lit showroom turntable with its name and price above it, the arrows under
// it and a sideways swipe step through the six cards, a locked card offers the buy button
// (greyed out while the coins fall short, with how many are missing), and the play button
// races the car on show. The money sits in the top bar; the settings panel switches sound and
// vibration. Nothing but the turntable's floor lies over the car, whatever the screen's shape.
// F3 shows a frame counter for developers.
//
// Sections, in order: the cars' prices and names, and the layout; a button that gives under
// the finger; the canvases; the lit showroom and its turntable; the cards; the card buttons;
// the top bar; the settings panel; the arrows; building the scene.
#include <algorithm>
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
#include "game/feedback/sound_controller.h"
#include "game/feedback/sound_toggle.h"
#include "game/progression/car_info.h"
#include "game/progression/card_swipe.h"
#include "game/progression/data.h"
#include "game/progression/money_text.h"
#include "game/progression/purchase_hint.h"
#include "game/progression/ui_event.h"
#include "scenes/car_templates.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/sounds.h"
#include "scenes/frame_counter.h"
#include "scenes/player_data.h"
#include "scenes/race/race_art.h"
#include "scenes/scene_catalog.h"
#include "scenes/showcase_framing.h"
#include "scenes/ui_element.h"

namespace scenes {
namespace {

// What each car costs, Car1 to Car6: the first is given, the rest take two to eight wins.
constexpr float kPrices[kCarCount] = {0, 300, 500, 800, 1200, 1600};
// What the player calls them: the hatchback, the coupe, the pickup, the van, the racer and
// the buggy. The saves know them as Car1 to Car6, the names of their cards.
constexpr const char* kCarNames[kCarCount] = {"Sprout", "Comet", "Boulder", "Breadbox", "Bolt", "Sandhopper"};
constexpr float kThirdTurnSeconds = 6.0f;  // a third of a turn of the turntable: a slow, steady show
constexpr float kButtonPressedScale = 0.93f;     // how far a held button gives
// Where the car's name, its price and the arrows sit, up from the middle of the screen, where
// the car is: they keep to the car on every screen shape.
constexpr float kNameY = 325.0f;
constexpr float kPriceY = 242.0f;
constexpr float kArrowRowY = -240.0f;
constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};

// A rounded button of `face` with a caption, that gives under the finger; every press
// clicks, then runs `action` while `owner` lives.
template <class Action>
engine::GameObject* Button(const std::string& name, engine::GameObject* parent, glm::vec2 anchor, glm::vec2 at,
                           glm::vec2 size, const std::string& caption, const engine::Texture* face,
                           engine::Component* owner, Action action) {
  engine::GameObject* button = UiElement(name, parent, anchor, at, size);
  button->AddComponent<engine::UiImage>()->texture = face;
  auto* press = button->AddComponent<engine::UiButton>();
  press->pressedScale = kButtonPressedScale;
  press->onClick.AddListener([] { SoundController::Instance()->Click(); });
  press->onClick.AddListener(owner, action);
  UiLabel(UiElement("Caption", button, kCentre, {0, 0}, size), caption, std::min(size.y * 0.42f, 56.0f), glm::vec4(1));
  return button;
}

// A canvas of the garage: laid out on the 720 x 1280 portrait, grown on other screens so that
// every edge keeps its controls and the car in the middle keeps its size.
engine::Canvas* OwnCanvas(engine::GameObject* holder, int sortOrder) {
  auto* canvas = holder->AddComponent<engine::Canvas>();
  canvas->sortOrder = sortOrder;
  canvas->screenMatchMode = engine::ScreenMatchMode::Expand;
  return canvas;
}

void BuildShowroom() {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 45.0f;
  camera->backgroundColor = {0.16f, 0.2f, 0.34f, 1.0f};
  eye->AddComponent<ShowcaseFraming>()->camera = camera;
  const glm::vec3 seat{0.0f, 4.2f, -12.5f};
  eye->transform().SetPosition(seat);
  // Aimed over the car's middle, so that it sits a little low, clear of its name and price
  // over it and of the arrows under it.
  eye->transform().SetRotation(engine::LookRotation(glm::vec3(0.0f, 0.5f, 0.0f) - seat));
  engine::GameObject* sun = engine::GameObject::Create("Sun");
  sun->transform().SetRotation(engine::Euler(45.0f, 20.0f, 0.0f));
  sun->AddComponent<engine::Light>()->intensity = 1.1f;
  engine::GameObject* floor = engine::GameObject::Create("Floor");
  MeshBuilder floorShape("GarageFloor");
  floorShape.AddBox({0.0f, -0.35f, 0.0f}, {40.0f, 0.25f, 40.0f}, {0.22f, 0.24f, 0.3f, 1.0f});
  auto* floorLook = floor->AddComponent<engine::MeshRenderer>();
  floorLook->mesh = std::make_shared<engine::Mesh>(floorShape.Build());
  floorLook->material = std::make_shared<engine::Material>();
}

// The cards are parented to the object returned here, so one tween turns whichever car is on show.
// Each relative loop starts where the last one ended, at 120, 240, then 360 degrees, and the -1
// repeats it without end; linear easing keeps the speed even across the joins.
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

// The card of car `index`: its body on the turntable, and on the card's own canvas its name
// over the car and, while it is locked, its price under the name ("Cost").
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

  engine::GameObject* tag = engine::GameObject::Create("Tag", &card->transform());
  OwnCanvas(tag, 1);
  UiLabel(UiElement("Name", tag, kCentre, {0, kNameY}, {440, 90}), kCarNames[index], 64.0f, kGold);

  engine::GameObject* cost = engine::GameObject::Create("Cost", &card->transform());
  OwnCanvas(cost, 1);
  engine::GameObject* price = UiElement("Price", cost, kCentre, {0, kPriceY}, {360, 64});
  price->AddComponent<engine::UiImage>()->texture = Art().darkButton.get();
  UiLabel(price, "Locked  " + MoneyText(kPrices[index]) + " coins", 34.0f, kGold);
  cost->SetActive(index != 0);
  card->SetActive(index == 0);
  return card;
}

// The three things the garage switches per card: for a locked car the buy button, which
// names the price and is greyed out while the coins fall short, and the hint over it; for a
// car the player owns, a mark that says so (the play button races whichever car is on show).
// The scene starts on Car1, which every player owns.
void BuildCardButtons(UIEvent* garage, engine::GameObject* canvas) {
  // Along the bottom edge, so that its buttons are placed up from the edge as the play button is.
  engine::GameObject* panel = UiElement("ButtonPanel", canvas, {0.5f, 0.0f}, {0, 175}, {720, 350});
  garage->buttonPanel = &panel->transform();
  engine::GameObject* unlock = UiElement("UnLock", panel, {0.5f, 0.0f}, {0, 280}, {720, 100});
  engine::GameObject* buy = Button("BuyButton", unlock, kCentre, {0, 0}, {400, 100}, "Buy", Art().button.get(),
                                   garage, [garage] { garage->UnLock(); });
  engine::GameObject* play = UiElement("Play", panel, {0.5f, 0.0f}, {0, 280}, {720, 100});
  UiLabel(UiElement("Owned", play, kCentre, {0, 0}, {400, 100}), "Yours to race", 40.0f, kGold);
  engine::GameObject* tryIt = UiElement("Play_UnLock", panel, {0.5f, 0.0f}, {0, 205}, {720, 40});
  auto* hint = canvas->AddComponent<PurchaseHint>();
  hint->garage = garage;
  hint->buyButton = buy->GetComponent<engine::UiButton>();
  hint->buyCaption = buy->transform().Find("Caption")->gameObject()->GetComponent<engine::UiText>();
  hint->hint = UiLabel(tryIt, "", 28.0f, glm::vec4(0.9f));
  unlock->SetActive(false);
  tryIt->SetActive(false);
}

void BuildTopBar(UIEvent* garage, engine::GameObject* canvas) {
  engine::GameObject* bar = UiElement("TopBar", canvas, {0.5f, 1.0f}, {0, -70}, {0, 140});
  bar->GetComponent<engine::UiRect>()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});  // edge to edge
  bar->AddComponent<engine::UiImage>();
  auto* gradient = bar->AddComponent<BgGradient>();
  gradient->startColor = {0.05f, 0.07f, 0.16f, 1.0f};
  gradient->endColor = {0.2f, 0.3f, 0.6f, 1.0f};
  gradient->gradientType = GradientType::Horizontal;
  UiLabel(UiElement("Title", bar, {0.0f, 0.5f}, {150, 0}, {260, 80}), "GARAGE", 48.0f);
  engine::GameObject* purse = UiElement("Purse", bar, {1.0f, 0.5f}, {-190, 0}, {300, 80});
  purse->AddComponent<engine::UiImage>()->texture = Art().darkButton.get();
  engine::GameObject* coin = UiElement("Coin", purse, {0.0f, 0.5f}, {45, 0}, {56, 56});
  auto* icon = coin->AddComponent<engine::UiImage>();
  icon->texture = Art().coinIcon.get();
  icon->preserveAspect = true;
  garage->Money = UiLabel(UiElement("Money", purse, {0.0f, 0.5f}, {175, 0}, {190, 70}), "0", 44.0f, kGold);
}

// A switch of the settings panel: its button flips `toggle`, whose marks say On or Off.
template <class Toggle>
void SettingRow(engine::GameObject* panel, const char* name, const char* title, float y) {
  engine::GameObject* row = UiElement(name, panel, kCentre, {0, y}, {480, 100});
  row->AddComponent<engine::UiImage>()->texture = Art().darkButton.get();
  UiLabel(UiElement("Title", row, {0.0f, 0.5f}, {130, 0}, {240, 80}), title, 36.0f);
  auto* toggle = row->AddComponent<Toggle>();
  toggle->onMark = UiLabel(UiElement("On", row, {1.0f, 0.5f}, {-90, 0}, {140, 80}), "On", 36.0f, {0.4f, 1, 0.5f, 1})->gameObject();
  toggle->offMark = UiLabel(UiElement("Off", row, {1.0f, 0.5f}, {-90, 0}, {140, 80}), "Off", 36.0f, {1, 0.45f, 0.4f, 1})->gameObject();
  auto* press = row->AddComponent<engine::UiButton>();
  press->pressedScale = kButtonPressedScale;
  press->onClick.AddListener([] { SoundController::Instance()->Click(); });
  press->onClick.AddListener(toggle, [toggle] { toggle->Toggle(); });
}

// Opens or closes the settings panel and the shade that dims the garage behind it.
void ShowSettings(engine::GameObject* canvas, bool shown) {
  for (const char* part : {"SettingsShade", "Settings"})
    if (engine::Transform* found = canvas->transform().Find(part)) found->gameObject()->SetActive(shown);
}

void BuildSettings(engine::GameObject* canvas) {
  // The button comes before the panel, which then lies over it as over everything else.
  Button("SettingsButton", canvas, {1.0f, 1.0f}, {-110, -200}, {180, 88}, "Settings", Art().darkButton.get(),
         canvas->GetComponent<engine::Canvas>(), [canvas] { ShowSettings(canvas, true); });
  engine::GameObject* shade = UiLayer("SettingsShade", canvas);
  shade->AddComponent<engine::UiImage>()->color = {0.0f, 0.0f, 0.05f, 0.6f};
  engine::GameObject* panel = UiElement("Settings", canvas, kCentre, {0, 0}, {560, 580});
  panel->AddComponent<engine::UiImage>()->texture = Art().panel.get();
  // Open, it takes every tap, so that RACE! and the arrows cannot be pressed under it.
  panel->AddComponent<engine::UiModal>();
  UiLabel(UiElement("Heading", panel, {0.5f, 1.0f}, {0, -60}, {400, 70}), "Settings", 44.0f);
  SettingRow<SoundToggle>(panel, "SoundButton", "Sound", 100);
  SettingRow<DouDongSwitch>(panel, "VibrationButton", "Vibration", -20);

  Button("CloseButton", panel, {0.5f, 0.0f}, {0, 80}, {240, 96}, "Close", Art().button.get(),
         panel->GetComponent<engine::UiImage>(), [canvas] { ShowSettings(canvas, false); });
  ShowSettings(canvas, false);
}

// The arrows under the car and the card counter between them. The counter sits on a dark
// backing of its own, as the price does: bare, it stood on the pale edge of the turntable,
// hard to read, above all on a phone held sideways, where the whole interface is small.
void BuildArrows(UIEvent* garage, engine::GameObject* canvas) {
  engine::GameObject* counter = UiElement("Counter", canvas, kCentre, {0, kArrowRowY}, {190, 64});
  auto* backing = counter->AddComponent<engine::UiImage>();
  backing->texture = Art().darkButton.get();
  backing->raycastTarget = false;
  garage->num = UiLabel(counter, "（1 / 6）", 40.0f);
  // The garage's LeftSwitch is the step forwards: ">" runs it, "<" steps back.
  Button("LeftButton", canvas, kCentre, {-230, kArrowRowY}, {130, 110}, "<", Art().darkButton.get(), garage,
         [garage] { garage->RightSwitch(); });
  Button("RightButton", canvas, kCentre, {230, kArrowRowY}, {130, 110}, ">", Art().darkButton.get(), garage,
         [garage] { garage->LeftSwitch(); });
}

// `recording`: the play button opens the recording scene instead of a race.
void BuildGarageScene(bool recording) {
  PreparePlayerData();
  BuildSoundPlayers();
  BuildShowroom();
  engine::GameObject* turntable = BuildTurntable();
  engine::GameObject* holder = engine::GameObject::Create("Garage");
  auto* garage = holder->AddComponent<UIEvent>();
  garage->isLuPing = recording;
  for (int i = 0; i < kCarCount; ++i) garage->carCard.emplace_back(&BuildCard(i, turntable)->transform());

  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  OwnCanvas(canvas, 2);
  // A swipe across the car on show turns to the next or the previous card; a tap does nothing.
  engine::GameObject* showroom = UiElement("ShowroomSwipe", canvas, kCentre, {0, 60}, {460, 420});
  showroom->AddComponent<engine::UiImage>()->color = glm::vec4(0.0f);
  showroom->AddComponent<CardSwipe>()->garage = garage;
  BuildTopBar(garage, canvas);
  BuildArrows(garage, canvas);
  BuildCardButtons(garage, canvas);
  Button("PlayButton", canvas, {0.5f, 0.0f}, {0, 105}, {480, 130}, "RACE!", Art().goButton.get(), garage,
         [garage] { garage->PlayGame(); });
  BuildSettings(canvas);
  BuildFrameCounter(canvas);
}

}  // namespace

void BuildGarage() { BuildGarageScene(false); }

void BuildRecordingGarage() { BuildGarageScene(true); }

}  // namespace scenes
