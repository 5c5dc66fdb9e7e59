/*
 * Runs the garage around one index into carCard and each card's UnLock flag. Start copies
 * ownership from the player data onto the cards, and ShowCard moves the index and sets the buttons
 * from that flag. UnLock buys the card on show, updating both the flag and the stored data, while
 * PlayGame stores the chosen car before loading the race scene. Scene parts are found by child
 * name and skipped when absent.
 */
#include "game/progression/ui_event.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "game/progression/car_info.h"
#include "game/progression/data.h"
#include "game/progression/money_text.h"
#include "game/progression/race_order.h"

namespace {

void SetChildActive(engine::Transform* parent, const char* name, bool active) {
  engine::Transform* child = parent ? parent->Find(name) : nullptr;
  if (child) child->gameObject()->SetActive(active);
}

CarInfo* InfoOf(engine::Transform* card) { return card ? card->gameObject()->GetComponent<CarInfo>() : nullptr; }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void UIEvent::Start() {
  Data* data = Data::instancce.get();
  if (!data) return;
  ShowMoney();
  // Flags are set before a card is shown, because ShowCard reads them to choose between the buy
  // and play buttons.
  for (const auto& card : carCard)
    if (CarInfo* info = InfoOf(card.get()); info && Contains(data->unLockCar, card->gameObject()->name()))
      info->UnLock = true;
  // Back from a race, the garage shows the car just raced rather than the first card.
  if (const int raced = CardOf(data->GetPlayerCar()); raced >= 0) ShowCard(raced);
}

void UIEvent::LeftSwitch() {
  const int count = static_cast<int>(carCard.size());
  if (count == 0) return;
  // Of 5 cards, index 4 goes on to 0.
  ShowCard(index >= count - 1 ? 0 : index + 1);
}

void UIEvent::RightSwitch() {
  const int count = static_cast<int>(carCard.size());
  if (count == 0) return;
  // Of 5 cards, index 0 goes back to 4.
  ShowCard(index <= 0 ? count - 1 : index - 1);
}

// The new index is used unchecked, so callers must pass one that lies within carCard. The old card
// is hidden before the new one is shown, so with a single card it still ends up visible.
void UIEvent::ShowCard(int shown) {
  if (engine::Transform* old = index < static_cast<int>(carCard.size()) ? carCard[index].get() : nullptr)
    old->gameObject()->SetActive(false);
  index = shown;
  engine::Transform* card = carCard[index].get();
  if (card) card->gameObject()->SetActive(true);
  const CarInfo* info = InfoOf(card);
  if (info && info->UnLock) {
    isLockCar(false);
    SetChildActive(card, "Cost", false);
  } else {
    isLockCar(true);
  }
  if (num) num->text = "（" + std::to_string(index + 1) + " / " + std::to_string(carCard.size()) + "）";
}

void UIEvent::UnLock() {
  Data* data = Data::instancce.get();
  CarInfo* info = ShownCar();
  // A car already owned is not sold twice, whatever button the scene leaves showing.
  if (!data || !info || info->UnLock || !data->EnoughMoney(info->costValue)) return;
  // The money and the car are saved together: neither a failed save nor a crash between them
  // may leave the money spent and the car not bought.
  const engine::Store::Batch purchase = engine::Prefs::BeginBatch();
  data->ReduceMoney(info->costValue);
  // Comes after the deduction so that the text shows the new balance.
  ShowMoney();
  info->UnLock = true;
  SetChildActive(carCard[index].get(), "Cost", false);
  // Stored under the card object's name, the same key Start looks up when it restores ownership.
  data->addUnLockCar(info->gameObject()->name());
  isLockCar(false);
}

void UIEvent::PlayGame() {
  Data* data = Data::instancce.get();
  if (!data) return;
  // Stored before the scene changes, so that Start can find this car's card through CardOf on the
  // return to the garage.
  if (const CarInfo* info = ShownCar()) data->SetPlayerCar(info->carTemplate.get());
  // The recording scene takes precedence over the guide level and the stored level.
  if (isLuPing) return engine::SceneManager::LoadScene("LuPing");
  engine::SceneManager::LoadScene(NextRaceScene(*data));
}

// A locked card can still be raced: "Play_UnLock" takes the place of "Play" beside the buy button.
void UIEvent::isLockCar(bool result) {
  engine::Transform* panel = buttonPanel.get();
  SetChildActive(panel, "UnLock", result);
  SetChildActive(panel, "Play", !result);
  SetChildActive(panel, "Play_UnLock", result);
}

void UIEvent::ShowMoney() {
  if (Data* data = Data::instancce.get(); data && Money) Money->text = MoneyText(data->Money);
}

int UIEvent::CardOf(const engine::GameObject* carTemplate) const {
  // Without this check, a null car would match a card that has no template set.
  if (!carTemplate) return -1;
  for (size_t i = 0; i < carCard.size(); ++i)
    if (const CarInfo* info = InfoOf(carCard[i].get()); info && info->carTemplate.get() == carTemplate)
      return static_cast<int>(i);
  return -1;
}

CarInfo* UIEvent::ShownCar() const {
  // The index stays 0 when there are no cards, so the bounds check covers an empty garage.
  return index < static_cast<int>(carCard.size()) ? InfoOf(carCard[index].get()) : nullptr;
}
