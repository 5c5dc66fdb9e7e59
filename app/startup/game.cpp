/*
 * Brings the game up on whichever Platform it is given. The constructor fills the world with
 * systems and scenes, so that Plan can look a scene up; Start then asks the platform for one part
 * after another and ends in its loop. Only Plan and AttachScreen can refuse, and both come before
 * the save store is opened.
 */
#include "app/startup/game.h"

#include <chrono>
#include <utility>

#include "engine/core/random.h"
#include "engine/input/input_system.h"
#include "engine/platform/save_trouble_notice.h"
#include "engine/platform/standard_systems.h"
#include "engine/services/services.h"
#include "engine/store/prefs.h"
#include "scenes/scene_catalog.h"

namespace startup {
namespace {

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

Game::Game() {
  engine::InstallStandardSystems(world_);
  scenes::RegisterAll(world_);
}

std::string Game::Start(Platform& platform) {
  StartPlan plan;
  if (std::string problem = platform.Plan(world_, plan); !problem.empty()) return problem;
  if (std::string problem = platform.AttachScreen(world_); !problem.empty()) return problem;
  // Trouble opening the saves is told to the player as the store opens.
  engine::TellSaveTroubleToPlayer("racer", platform.SaveTroubleOnStandardError());
  engine::Prefs::Install(platform.OpenStore());
  engine::Services::SetHaptics(platform.MakeHaptics());
  // A null output leaves the audio system as it was installed.
  if (auto output = platform.MakeAudioOutput()) world_.GetSystem<engine::AudioSystem>()->SetOutput(std::move(output));
  const uint64_t seed = plan.seed.value_or(ClockSeed());
  engine::Random::InitState(seed);
  // The driver gets the same seed as the shared generator, and both are set before the first scene
  // loads.
  driver_.emplace(seed);
  world_.LoadScene(plan.scene);
  platform.Run(world_, Drive(plan.driving));
  return {};
}

// The returned functions hold `this` and use driver_, so the Game must outlive the platform's
// frames, even where Run returns at once.
std::function<void()> Game::Drive(Driving driving) {
  switch (driving) {
    case Driving::Autoplay: return [this] { driver_->BeforeFrame(world_, engine::CurrentInput()); };
    case Driving::Autosteer: return [this] { driver_->Steer(world_, engine::CurrentInput()); };
    case Driving::None: break;
  }
  return {};
}

}  // namespace startup
