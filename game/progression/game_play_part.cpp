/*
 * Runs a race scene's level flow around a 1-based level number, its record in levels and the
 * in-race panel. Awake dresses the scene, OnStart hands over to StartUI for the countdown, and
 * OnUpdate turns the player's slider value into a share of the laps. LevelPass and LevelLose hide
 * the panel; InitGame shows it again and reruns the start show.
 */
#include "game/progression/game_play_part.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_slider.h"
#include "game/progression/data.h"
#include "game/progression/race_dressing.h"
#include "game/progression/show.h"
#include "game/progression/start_ui.h"

namespace {

constexpr int kGarageScene = 1;


StartUI* StartPanel(engine::GameObject* stareBtn) { return stareBtn ? stareBtn->GetComponent<StartUI>() : nullptr; }

}  // namespace

void GamePlayPart::Awake() {
  instance = this;
  RaceLevel::registered = this;
  if (Data* data = Data::instancce.get()) DressRaceScene(*data);
}

void GamePlayPart::OnStart() {
  if (StartUI* start = StartPanel(stareBtn.get())) start->OnStart();
}

void GamePlayPart::OnUpdate() {
  LevelInfo* current = CurrentLevel();
  if (!current || !current->player) return;
  // With targetRing 3, a slider value of 1.5 fills half the bar, and values past 3 are held at 1.
  const float laps = static_cast<float>(targetRing);
  const float progress = current->player->SliderValue() / laps;
  SetProgress(progress < 1.0f ? current->player->SliderValue() / laps : 1.0f);
}

void GamePlayPart::LevelPass() {
  ++level;
  if (gamingPanel) ShowIfPresent(gamingPanel->gameObject(), false);
  // Wraps past the last entry: with 3 levels, passing the third makes level 4, then 1.
  if (level > static_cast<int>(levels.size())) level = 1;
}

void GamePlayPart::LevelLose() {
  if (gamingPanel) ShowIfPresent(gamingPanel->gameObject(), false);
}

// The show draws a portrait for every rival each time it runs, so a rerun refills the
// pools first rather than drawing them dry.
void GamePlayPart::InitGame() {
  // StartUI deactivates its own object once it has sent GameStart, so a rerun has to show it again
  // first.
  ShowIfPresent(stareBtn.get(), true);
  if (gamingPanel) ShowIfPresent(gamingPanel->gameObject(), true);
  if (Data* data = Data::instancce.get()) data->ResetHeadPool();
  OnStart();
  if (LevelInfo* current = CurrentLevel()) ShowIfPresent(current->aiCarList.get(), true);
  SetProgress(0.0f);
}

void GamePlayPart::RestartGame() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

void GamePlayPart::ExitGames() { engine::SceneManager::LoadScene(kGarageScene); }

LevelInfo* GamePlayPart::CurrentLevel() const {
  // An empty list gives null even at level 1, so callers check the result.
  if (level < 1 || level > static_cast<int>(levels.size())) return nullptr;
  return levels[static_cast<size_t>(level - 1)].get();
}

void GamePlayPart::SetProgress(float value) const {
  if (!gamingPanel) return;
  engine::Transform* bar = gamingPanel->Find("Slider");
  auto* slider = bar ? bar->gameObject()->GetComponent<engine::UiSlider>() : nullptr;
  if (slider) slider->SetValue(value);
}
