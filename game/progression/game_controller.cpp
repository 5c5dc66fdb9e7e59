/*
 * Runs a race from bus messages: GameStart opens it and lets Update drive the progress bar, and
 * the first GameWin or GameLose closes it and shows a panel. A win also advances the stored level
 * and pays by the player's rank. Start adds four listeners and OnDestroy removes the same four, so
 * the two lists have to stay in step.
 */
#include "game/progression/game_controller.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/ui_text.h"
#include "game/framework/dispatcher.h"
#include "game/progression/data.h"
#include "game/progression/money_text.h"
#include "game/race/player_controller.h"

namespace {

using Korvane::MessageType;

// A missing panel, child or text component is skipped silently, so a panel may omit a label.
void SetText(engine::GameObject* panel, const char* path, const std::string& text) {
  engine::Transform* found = panel ? panel->transform().Find(path) : nullptr;
  auto* label = found ? found->gameObject()->GetComponent<engine::UiText>() : nullptr;
  if (label) label->text = text;
}

template <class Handler>
void Subscribe(MessageType type, GameController* self, Handler handler) {
  Korvane::Dispatcher::Instance().AddListener(type, Korvane::EventListenerDelegate(self, handler));
}

template <class Handler>
void Unsubscribe(MessageType type, GameController* self, Handler handler) {
  // Works by equality: a new delegate for the same object and method matches the one added in
  // Start.
  Korvane::Dispatcher::Instance().RemoveListener(type, Korvane::EventListenerDelegate(self, handler));
}

}  // namespace

// The controller's references point into its own race scene, so it must not outlive it:
// it is never kept across loads, and a newer scene's controller takes over the registration.
void GameController::Awake() { _instance = this; }

void GameController::Start() {
  Subscribe(MessageType::GameWin, this, &GameController::GameWin);
  Subscribe(MessageType::GameLose, this, &GameController::GameLose);
  Subscribe(MessageType::GameStart, this, &GameController::GameStart);
  Subscribe(MessageType::RestartGame, this, &GameController::RestartGame);
  if (gamePlayPart) gamePlayPart->OnStart();
}

void GameController::Update() {
  if (isGameStart && gamePlayPart) gamePlayPart->OnUpdate();
}

void GameController::OnDestroy() {
  Unsubscribe(MessageType::GameWin, this, &GameController::GameWin);
  Unsubscribe(MessageType::GameLose, this, &GameController::GameLose);
  Unsubscribe(MessageType::GameStart, this, &GameController::GameStart);
  Unsubscribe(MessageType::RestartGame, this, &GameController::RestartGame);
  // A newer scene's controller may already hold the registration, so only the current holder
  // clears it.
  if (_instance.get() == this) _instance.reset();
}

void GameController::GameStart(Korvane::Message&) {
  isGameStart = true;
  isGameOver = false;
}

void GameController::GameLose(Korvane::Message&) {
  if (isGameOver) return;
  isGameOver = true;
  isGameStart = false;
  if (loseUI) loseUI->SetActive(true);
}

void GameController::GameWin(Korvane::Message&) {
  // Without this a repeated win would step the level and pay the reward twice.
  if (isGameOver) return;
  isGameOver = true;
  Data* data = Data::instancce.get();
  if (data) data->UpdateLevel();
  isGameStart = false;
  if (winUI) winUI->SetActive(true);
  const int rank = PlayerRank();
  SetText(winUI.get(), "Rank/Value", std::to_string(rank));
  // Without the store the panel still shows the rank, but no reward is paid.
  if (!data) return;
  SetText(winUI.get(), "Money/Value", MoneyText(data->LevelPassMoney(rank)));
}

// Only stops the progress updates; reloading the scene is left to ReStartGame.
void GameController::RestartGame(Korvane::Message&) { isGameStart = false; }

void GameController::ReStartGame() {
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

int GameController::PlayerRank() const {
  auto* controller = playPathFollow ? playPathFollow->GetComponent<Korvane::PlayerController>() : nullptr;
  // Rank 0 means no controller was found beside the follower.
  return controller ? controller->rankingNum : 0;
}
