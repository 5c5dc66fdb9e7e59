// The garage: one car card on show at a time out of a list, stepped through left and right,
// bought with the player's money, and raced. Its operations are bound to the garage's
// buttons; everything lasting goes through the player data store at once.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_text.h"

class CarInfo;

class UIEvent final : public engine::Behaviour<UIEvent> {
 public:
  void Start() override;

  // The next card, wrapping from the last to the first.
  void LeftSwitch();
  // The previous card, wrapping from the first to the last.
  void RightSwitch();
  // Buys the card on show when it is still locked and the money suffices.
  void UnLock();
  // Races the car on show (locked or not): the guide level until it is won, then the stored level.
  void PlayGame();

  // The card on show, 0-based.
  int shownIndex() const { return index; }

  std::vector<engine::Handle<engine::Transform>> carCard;  // cards in browsing order, named as the unlocked list names cars; each has a CarInfo and a child "Cost"
  engine::Handle<engine::Transform> buttonPanel;           // holds the buttons "UnLock", "Play" and "Play_UnLock"
  engine::Handle<engine::UiText> num;                      // the position text, （2 / 5）
  engine::Handle<engine::UiText> Money;                    // the player's money
  bool isLuPing = false;                                   // race in the recording scene "LuPing" instead

 private:
  // Shows the buttons of a locked card (true) or an unlocked one (false).
  void isLockCar(bool result);
  void ShowCard(int shown);
  // The card whose car races as `carTemplate`, or -1.
  int CardOf(const engine::GameObject* carTemplate) const;
  void ShowMoney();
  CarInfo* ShownCar() const;

  int index = 0;
};
