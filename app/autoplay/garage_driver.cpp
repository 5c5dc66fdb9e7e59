/*
 * Reads the garage into a plain GarageView and decides from it which button comes next. SeeGarage
 * is the only step that touches the scene; the others work on its snapshot. GarageButton names a
 * single press, so reaching a distant card takes repeated calls, each with a fresh view.
 */
#include "app/autoplay/garage_driver.h"

#include "game/progression/car_info.h"
#include "game/progression/data.h"
#include "game/progression/ui_event.h"

namespace autoplay {
namespace {

// The first locked card when the money buys it, else the dearest card owned (the later one
// of equal prices); the card on show when there is neither.
int WantedCard(const GarageView& view) {
  const int count = static_cast<int>(view.cards.size());
  for (int i = 0; i < count; ++i) {
    const GarageCard& card = view.cards[static_cast<size_t>(i)];
    if (card.owned) continue;
    if (card.price <= view.money) return i;
    // Only the first locked card counts: with 250 in hand and locked cards at 300 and 200, the 200
    // one is not bought.
    break;
  }
  int best = -1;
  for (int i = 0; i < count; ++i) {
    const GarageCard& card = view.cards[static_cast<size_t>(i)];
    if (card.owned && (best < 0 || card.price >= view.cards[static_cast<size_t>(best)].price)) best = i;
  }
  return best < 0 ? view.shown : best;
}

}  // namespace

std::optional<GarageView> SeeGarage(engine::World& world) {
  const UIEvent* garage = world.FindObjectOfType<UIEvent>();
  if (!garage) return std::nullopt;
  const Data* data = Data::instancce.get();
  GarageView view;
  view.shown = garage->shownIndex();
  view.money = data ? data->GetMoney() : 0.0f;
  for (const auto& card : garage->carCard) {
    const CarInfo* info = card ? card->gameObject()->GetComponent<CarInfo>() : nullptr;
    if (!info) {
      // An empty entry keeps the later cards at the indices that `shown` refers to.
      view.cards.push_back({});
      continue;
    }
    view.cards.push_back({info->costValue, info->UnLock});
  }
  return view;
}

std::optional<float> NextCarPrice(const GarageView& view) {
  for (const GarageCard& card : view.cards)
    if (!card.owned) return card.price;
  return std::nullopt;
}

std::string_view GarageButton(const GarageView& view) {
  const int count = static_cast<int>(view.cards.size());
  // Guards the indexing and the modulo by count below.
  if (count == 0 || view.shown < 0 || view.shown >= count) return "PlayButton";
  const int wanted = WantedCard(view);
  if (wanted != view.shown) {
    // Steps forwards, wrapping past the last card. With 5 cards, going from 4 to 0 is 1 step, so
    // right; from 0 to 3 is 3 against 2, so left. Ties go right.
    const int forwards = (wanted - view.shown + count) % count;
    return forwards <= count - forwards ? "RightButton" : "LeftButton";
  }
  const GarageCard& card = view.cards[static_cast<size_t>(wanted)];
  if (!card.owned && card.price <= view.money) return "BuyButton";
  return "PlayButton";
}

}  // namespace autoplay
