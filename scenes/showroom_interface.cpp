#include "scenes/showroom_interface.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/scene.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/showroom/bill_board.h"
#include "game/showroom/button_anim.h"
#include "game/showroom/color_wheel.h"
#include "game/showroom/tween_text.h"
#include "game/showroom/ui_explode.h"
#include "game/showroom/ui_light_flare.h"
#include "scenes/content/picture.h"
#include "scenes/content/showroom_studio.h"
#include "scenes/scene_catalog.h"
#include "scenes/ui_element.h"

namespace scenes {
namespace {

constexpr glm::vec4 kSoft{0.92f, 0.94f, 1.0f, 0.9f};
constexpr glm::vec4 kPanel{0.05f, 0.06f, 0.1f, 0.6f};

// The ring's eight swatches, round from the top; the first is the paint the car comes in.
const std::vector<engine::Color> kSwatches = {Rgb(200, 24, 36),  Rgb(242, 120, 22), Rgb(250, 204, 40),
                                              Rgb(46, 170, 90),  Rgb(30, 150, 220), Rgb(40, 60, 170),
                                              Rgb(235, 236, 240), Rgb(28, 28, 32)};

const engine::Texture* RoundPicture() {
  static const std::shared_ptr<engine::Texture> picture = [] {
    engine::TextureOptions clamped;
    clamped.wrap = engine::TextureWrap::Clamp;
    return MakeTexture(SwatchImage(), clamped);
  }();
  return picture.get();
}

// The colour ring: a dim disc with the swatches round it.
void BuildColorRing(engine::GameObject* canvas) {
  engine::GameObject* layer = UiLayer("ColorWheelLayer", canvas);
  engine::GameObject* root = UiElement("ColorWheel", layer, {0, 0}, {360, 640}, {330, 330});
  auto* backing = root->AddComponent<engine::UiImage>();
  backing->texture = RoundPicture();
  backing->color = {0.05f, 0.06f, 0.1f, 0.55f};
  backing->raycastTarget = false;
  auto* ring = layer->AddComponent<ColorWheel>();
  ring->rootTransform = &root->transform();
  ring->anim = layer->AddComponent<ColorWheelAnim>();
  ring->colors = kSwatches;
  for (size_t i = 0; i < kSwatches.size(); ++i) {
    const float a = glm::half_pi<float>() - glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kSwatches.size());
    engine::GameObject* swatch =
        UiElement(std::to_string(i), root, kCentre, glm::vec2(std::cos(a), std::sin(a)) * 118.0f, {82, 82});
    auto* image = swatch->AddComponent<engine::UiImage>();
    image->texture = RoundPicture();
    image->color = kSwatches[i].ToVector4();
    ring->colorTfs.emplace_back(&swatch->transform());
  }
}

// A round toggle with its name above and its state ("OFF" to start with) in large letters.
ButtonAnim* ToggleButton(const std::string& name, const std::string& title, engine::GameObject* canvas, float x) {
  const float diameter = kToggleRadius * 2.0f;
  engine::GameObject* button = UiElement(name, canvas, {0.5f, 0.0f}, {x, kToggleHeight}, {diameter, diameter});
  auto* face = button->AddComponent<engine::UiImage>();
  face->texture = RoundPicture();
  face->color = kPanel;
  button->AddComponent<engine::UiButton>();
  UiLabel(UiElement("Title", button, kCentre, {0, 30}, {140, 36}), title, 22.0f, kSoft);
  engine::GameObject* state = UiElement("State", button, kCentre, {0, -14}, {140, 56});
  UiLabel(state, "OFF", 42.0f, glm::vec4(1));
  auto* anim = button->AddComponent<ButtonAnim>();
  anim->tweenText = state->AddComponent<TweenText>();
  return anim;
}

template <class Toggle>
ButtonAnim* Wire(ButtonAnim* anim) {
  auto* toggle = anim->gameObject()->AddComponent<Toggle>();
  toggle->anim = anim;
  anim->gameObject()->GetComponent<engine::UiButton>()->onClick.AddListener(toggle, [toggle] { toggle->ClickButton(); });
  return anim;
}

// A round button of the toggles' dark glass with a light rim, in the top left corner clear of
// the title, and an arrow pointing back: the way to the garage for a phone, which has no key
// to leave by.
void BuildBackButton(engine::GameObject* canvas) {
  engine::GameObject* button = UiElement("BackButton", canvas, {0.0f, 1.0f}, {72, -90}, {92, 92});
  auto* rim = button->AddComponent<engine::UiImage>();
  rim->texture = RoundPicture();
  rim->color = {kSoft.r, kSoft.g, kSoft.b, 0.45f};
  auto* press = button->AddComponent<engine::UiButton>();
  press->pressedScale = 0.9f;
  press->onClick.AddListener([] { LeaveShowroom(); });
  auto* face = UiElement("Face", button, kCentre, {0, 0}, {84, 84})->AddComponent<engine::UiImage>();
  face->texture = RoundPicture();
  face->color = {kPanel.r, kPanel.g, kPanel.b, 0.85f};
  face->raycastTarget = false;
  UiLabel(UiElement("Arrow", button, kCentre, {-2, 3}, {84, 84}), "←", 50.0f, glm::vec4(1));
}

// The part labels: a template kept switched off, copied once per labelled part. Each label
// stands on its part's point: a stem up from the point and the name on a dark tab, lifted
// higher on a longer stem where labels crowd.
void BuildLabels(engine::GameObject* canvas) {
  engine::GameObject* layer = UiLayer("BillBoards", canvas);
  engine::GameObject* label = UiElement("Label", layer, {0, 0}, {0, 0}, {220, 110});
  label->GetComponent<engine::UiRect>()->pivot = {0.5f, 0.0f};
  auto* item = label->AddComponent<BillBoardItem>();
  item->canvasGroup = label->AddComponent<engine::AlphaGroup>();
  engine::GameObject* slide = UiElement("Slide", label, {0.5f, 0.0f}, {0, 0}, {220, 110});
  slide->GetComponent<engine::UiRect>()->pivot = {0.5f, 0.0f};
  engine::GameObject* leader = UiElement("Stem", slide, {0.5f, 0.0f}, {0, 32}, {3, 64});
  item->leader = leader->GetComponent<engine::UiRect>();
  auto* stem = leader->AddComponent<engine::UiImage>();
  stem->color = {1, 1, 1, 0.85f};
  stem->raycastTarget = false;
  engine::GameObject* tab = UiElement("Tab", slide, {0.5f, 1.0f}, {0, -22}, {170, 44});
  item->tag = tab->GetComponent<engine::UiRect>();
  auto* backing = tab->AddComponent<engine::UiImage>();
  backing->color = {0.04f, 0.05f, 0.09f, 0.78f};
  backing->raycastTarget = false;
  item->uiText = UiLabel(UiElement("Text", tab, kCentre, {0, 0}, {160, 44}), "", 25.0f, glm::vec4(1));
  item->rearrangeTransform = &slide->transform();
  label->SetActive(false);
  auto* labels = layer->AddComponent<BillBoard>();
  labels->itemObject = label;
}

}  // namespace

ShowroomInterface BuildShowroomInterface() {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>()->matchWidthOrHeight = 1.0f;
  UiLabel(UiElement("Title", canvas, {0.5f, 1.0f}, {0, -90}, {640, 80}), "SHOWROOM", 56.0f, glm::vec4(1));
  UiLabel(UiElement("Hint", canvas, {0.5f, 1.0f}, {0, -150}, {680, 50}), "Tap the paint to choose a colour", 30.0f, kSoft);
  UiLabel(UiElement("Controls", canvas, {0.5f, 0.0f}, {0, 70}, {700, 50}), "Drag to turn  -  pinch or scroll to zoom",
        28.0f, kSoft);
  BuildBackButton(canvas);
  BuildLabels(canvas);
  BuildColorRing(canvas);
  return {canvas, Wire<UILightFlare>(ToggleButton("LightsButton", "LIGHTS", canvas, -kToggleOffsetX)),
          Wire<UIExplode>(ToggleButton("ExplodeButton", "EXPLODE", canvas, kToggleOffsetX))};
}

void LeaveShowroom() { engine::SceneManager::LoadScene(kGarageScene); }

}  // namespace scenes
