/*
 * Plays the show before a race as a chain of timed steps. Start must run first: it pairs the
 * portrait slots with the rivals in carList and works out the interval between them. OnStart then
 * schedules the introductions through ShowCar, and BeginCountdown passes to ShowNumber, which
 * steps through the pictures until SendGameStart releases the cars.
 */
#include "game/progression/start_ui.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/framework/dispatcher.h"
#include "game/progression/aicar_show.h"
#include "game/progression/data.h"
#include "game/progression/show.h"
#include "game/timers/time_mgr.h"

namespace {

constexpr float kFirstRivalDelay = 1.0f;
constexpr float kNumberSeconds = 0.7f;
constexpr size_t kNumberCount = 3;

}  // namespace

void StartUI::Start() {
  carList.clear();
  if (aiCarTra) {
    for (engine::Transform* rival : aiCarTra->children())
      carList.emplace_back(rival->childCount() > 0 ? rival->GetChild(0)->gameObject()->GetComponent<AicarShow>() : nullptr);
  }
  if (!playerImg.empty()) {
    const auto slot = playerImg.begin() + engine::Random::Range(0, static_cast<int>(playerImg.size()));
    if (engine::UiImage* image = slot->get()) {
      image->texture = playerIcon.get();
      if (image->transform().childCount() > 0) image->transform().GetChild(0)->gameObject()->SetActive(true);
    }
    // Removing the player's slot closes the gap, so the remaining indexes run from 0 and match
    // those of carList.
    playerImg.erase(slot);
  }
  // With time 3 and five slots left, a rival comes every 0.6 seconds; with none left, the division
  // by zero is avoided.
  jiange = playerImg.empty() ? time : time / static_cast<float>(playerImg.size());
  if (waitTips) engine::Tweens::Scale(waitTips.get(), glm::vec3(0.8f), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void StartUI::OnStart() {
  for (size_t i = 0; i < kNumberCount && i < number.size(); ++i) ShowIfPresent(number[i].get(), false);
  TimeMgr::Wait(kFirstRivalDelay, this, [this] {
    const int rivals = static_cast<int>(playerImg.size());
    for (int slot = 0; slot < rivals; ++slot) carIndex.push_back(slot);
    // Five rivals at 0.6 seconds start at 0, 0.6, 1.2, 1.8 and 2.4, so the last is due before the
    // countdown begins at 3.
    for (int k = 0; k < rivals; ++k) ShowCar(jiange * static_cast<float>(k));
    TimeMgr::Wait(time, ArtFunCtionTimer::EventHandler(this, &StartUI::BeginCountdown));
  });
}

void StartUI::BeginCountdown() {
  if (waitTips) {
    // The pulse loops without end, so it is stopped explicitly before its object is hidden.
    engine::Tweens::Kill(waitTips.get());
    waitTips->gameObject()->SetActive(false);
  }
  ShowNumber(0);
}

// Each picture shows for its moment, then hands over to the next; after the last, the race.
void StartUI::ShowNumber(size_t shown) {
  if (shown > 0 && shown - 1 < number.size()) ShowIfPresent(number[shown - 1].get(), false);
  if (shown < number.size()) ShowIfPresent(number[shown].get(), true);
  // Calls run with shown 0, 1 and 2, and the last one schedules the start, about 2.1 seconds after
  // the first picture. A short picture list keeps the same timing.
  if (shown + 1 < kNumberCount) {
    TimeMgr::Wait(kNumberSeconds, this, [this, shown] { ShowNumber(shown + 1); });
  } else {
    TimeMgr::Wait(kNumberSeconds, ArtFunCtionTimer::EventHandler(this, &StartUI::SendGameStart));
  }
}

void StartUI::SendGameStart() {
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameStart);
  gameObject()->SetActive(false);
}

void StartUI::ShowCar(float delay) {
  if (carIndex.empty()) return;
  const auto entry = carIndex.begin() + engine::Random::Range(0, static_cast<int>(carIndex.size()));
  const size_t slot = static_cast<size_t>(*entry);
  // Taking the slot out of the list keeps a later call from introducing the same rival twice.
  carIndex.erase(entry);
  Data* data = Data::instancce.get();
  Data::Picture portrait = data ? data->GetHeadSprite() : nullptr;
  AicarShow* rival = slot < carList.size() ? carList[slot].get() : nullptr;
  if (rival) rival->SetHeadIcon(portrait);
  // Slot and portrait are chosen now and captured by value, so the picture on the panel and the
  // rival's head icon match when the delay ends.
  TimeMgr::Wait(delay, this, [this, slot, portrait] {
    if (slot < playerImg.size() && playerImg[slot]) playerImg[slot]->texture = portrait.get();
    if (slot < carList.size() && carList[slot]) carList[slot]->ShowCar();
  });
}
