/*
 * Finds the point on the screen where a tap would move the game on. ButtonToTap takes the buttons
 * under the win and lose panels when the scene has a GameController, and otherwise all those in
 * the world. It then refreshes tree_, which the press tests read, and tries in turn the garage's
 * button, the way out to the garage and the best-ranked name. The price noted in the garage stays
 * in nextCarPrice_, so one ButtonFinder has to live across scenes for a later result panel to
 * compare it with the money.
 */
#include "app/autoplay/button_finder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "app/autoplay/garage_driver.h"
#include "engine/ui/ui_button.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/ui_rect.h"
#include "game/progression/data.h"
#include "game/progression/game_controller.h"

namespace autoplay {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The button's centre when a press there would reach it: shown, interactable and on top.
std::optional<glm::vec2> PressPoint(const engine::UiTree& tree, engine::UiButton& button) {
  const auto* rect = button.GetComponent<engine::UiRect>();
  if (!rect || !button.gameObject()->activeInHierarchy() || !button.IsInteractable()) return std::nullopt;
  const glm::vec4 bounds = rect->GetWorldRect();
  // The rect is x, y, width, height; one without area has no point to press.
  if (bounds.z <= 0.0f || bounds.w <= 0.0f) return std::nullopt;
  const glm::vec2 centre{bounds.x + 0.5f * bounds.z, bounds.y + 0.5f * bounds.w};
  const engine::UiElement* hit = tree.Raycast(centre);
  // The topmost element need not be the button's own object, so what is compared is the object
  // that would receive the press.
  if (!hit || engine::PointerReceiver(hit->object) != button.gameObject()) return std::nullopt;
  return centre;
}

// The best-named pressable button among `buttons`.
std::optional<glm::vec2> Best(const engine::UiTree& tree, const std::vector<engine::UiButton*>& buttons) {
  std::optional<glm::vec2> chosen;
  int chosenRank = 0;
  for (engine::UiButton* button : buttons) {
    const auto rank = NamePreference(button->gameObject()->name());
    // Only a strictly better rank gets as far as the raycast, so the first of equals stays. After
    // "next" (1), "restart" (2) is skipped, while "continue" (0) replaces it if it can be pressed.
    if (!rank || (chosen && *rank >= chosenRank)) continue;
    if (const auto point = PressPoint(tree, *button)) {
      chosen = point;
      chosenRank = *rank;
    }
  }
  return chosen;
}

// The button named `name` when it can be pressed.
std::optional<glm::vec2> Named(const engine::UiTree& tree, const std::vector<engine::UiButton*>& buttons,
                               std::string_view name) {
  for (engine::UiButton* button : buttons)
    if (button->gameObject()->name() == name)
      if (const auto point = PressPoint(tree, *button)) return point;
  return std::nullopt;
}

std::vector<engine::UiButton*> ButtonsUnder(engine::GameObject* object) {
  std::vector<engine::UiButton*> buttons;
  // A hidden panel gives no buttons, which is how the list stays empty during a race.
  if (object && object->activeInHierarchy()) object->GetComponentsInChildren(buttons);
  return buttons;
}

}  // namespace

// Matches parts of names in any case, leaving words first: "BackToPlay" gives nothing, "PlayAgain"
// gives 3 because "again" stands before "play".
std::optional<int> NamePreference(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kLeaving{"exit", "home", "back", "unlock"};
  static constexpr std::array<std::string_view, 6> kOnwards{"continue", "next", "restart", "again", "retry", "play"};
  const std::string lower = Lower(name);
  for (std::string_view word : kLeaving)
    if (lower.find(word) != std::string::npos) return std::nullopt;
  for (size_t i = 0; i < kOnwards.size(); ++i)
    if (lower.find(kOnwards[i]) != std::string::npos) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<glm::vec2> ButtonFinder::ButtonToTap(engine::World& world) {
  std::vector<engine::UiButton*> buttons;
  if (const auto* flow = world.FindObjectOfType<GameController>()) {
    for (engine::GameObject* panel : {flow->winUI.get(), flow->loseUI.get()}) {
      const auto under = ButtonsUnder(panel);
      buttons.insert(buttons.end(), under.begin(), under.end());
    }
  } else {
    buttons = world.FindObjectsOfType<engine::UiButton>();
  }
  if (buttons.empty()) return std::nullopt;  // a race under way: nothing to gather
  // Gathered afresh: the event system's gathering is last frame's, and a scene load since
  // may have freed what it names.
  const engine::Input& input = engine::CurrentInput();
  tree_.Collect(world, {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())});
  // In the garage the shopping decides; should its button not be pressable, racing is.
  if (const auto garage = SeeGarage(world)) {
    // Overwritten on each look, so it becomes empty once no locked card is left and WantsToShop
    // then says no.
    nextCarPrice_ = NextCarPrice(*garage);
    if (const auto point = Named(tree_, buttons, GarageButton(*garage))) return point;
  }
  // "Exit" has to be asked for by name, since NamePreference rejects it and Best would pass it
  // over.
  if (WantsToShop())
    if (const auto point = Named(tree_, buttons, "Exit")) return point;
  return Best(tree_, buttons);
}

// False until a garage with a locked card has been seen; money equal to the price is enough.
bool ButtonFinder::WantsToShop() const {
  const Data* data = Data::instancce.get();
  return data && nextCarPrice_ && data->GetMoney() >= *nextCarPrice_;
}

}  // namespace autoplay
