/*
 * Compares the price of the garage's card on show with the player's money at every update, then
 * sets the buy button and rewrites the caption or hint if its number has changed.
 */
#include "game/progression/purchase_hint.h"

#include "game/progression/car_info.h"
#include "game/progression/data.h"
#include "game/progression/money_text.h"

void PurchaseHint::Update() {
  const UIEvent* shown = garage.get();
  const Data* data = Data::instancce.get();
  if (!shown || !data) return;
  const int index = shown->shownIndex();
  if (index < 0 || index >= static_cast<int>(shown->carCard.size())) return;
  const engine::Transform* card = shown->carCard[static_cast<size_t>(index)].get();
  const CarInfo* info = card ? card->gameObject()->GetComponent<CarInfo>() : nullptr;
  if (!info) return;
  // A price of 300 with 120 in hand leaves a shortfall of 180; enough money gives exactly 0, which
  // enables the button.
  const float shortfall = data->EnoughMoney(info->costValue) ? 0.0f : info->costValue - data->GetMoney();
  if (engine::UiButton* button = buyButton.get()) button->interactable = shortfall <= 0.0f;
  if (info->costValue != shownPrice_) {
    shownPrice_ = info->costValue;
    if (engine::UiText* caption = buyCaption.get()) caption->text = "Buy for " + MoneyText(info->costValue);
  }
  // The remembered value starts at -1, so a first shortfall of 0 still writes the hint.
  if (shortfall != shownShortfall_) {
    shownShortfall_ = shortfall;
    if (engine::UiText* text = hint.get())
      text->text = shortfall > 0.0f ? "Win " + MoneyText(shortfall) + " more coins to buy it"
                                    : "Buy it to keep it, or race it once to try it";
  }
}
