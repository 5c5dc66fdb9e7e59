#include "game/progression/race_pause.h"

#include "engine/core/event_log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/services.h"
#include "game/framework/dispatcher.h"

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

void RacePause::Start() {
  Listen(true);
  if (engine::GameObject* panel = pausePanel.get()) panel->SetActive(false);
}

void RacePause::OnDestroy() {
  Listen(false);
  // Leaving the race from the panel must not leave the next scene frozen. The panels go with
  // the scene, so they are left alone.
  if (!paused_) return;
  paused_ = false;
  if (engine::World* world = engine::World::Current()) world->SetPaused(false);
}

void RacePause::Listen(bool subscribe) {
  for (MessageType type : {MessageType::GameWin, MessageType::GameLose}) {
    EventListenerDelegate listener(this, &RacePause::RaceOver);
    if (subscribe)
      Dispatcher::Instance().AddListener(type, listener);
    else
      Dispatcher::Instance().RemoveListener(type, listener);
  }
}

// Runs only while the race runs: a paused world calls no Update here.
void RacePause::Update() {
  const engine::Input& input = engine::CurrentInput();
  if (input.focusLostThisFrame() || input.GetKeyDown("Escape")) Pause();
}

void RacePause::Pause() {
  if (paused_ || isOver_) return;
  SetPaused(true);
}

void RacePause::Resume() {
  if (paused_) SetPaused(false);
}

void RacePause::RaceOver(Korvane::Message&) {
  isOver_ = true;
  if (engine::GameObject* button = pauseButton.get()) button->SetActive(false);
}

void RacePause::SetPaused(bool paused) {
  paused_ = paused;
  if (engine::World* world = engine::World::Current()) world->SetPaused(paused);
  if (paused) engine::Services::haptics().StopContinuous();
  if (engine::GameObject* panel = pausePanel.get()) panel->SetActive(paused);
  if (engine::GameObject* button = pauseButton.get()) button->SetActive(!paused && !isOver_);
  if (engine::EventLog::enabled()) engine::EventLog::Emit("pause", {{"paused", paused}});
}
