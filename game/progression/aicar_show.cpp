/*
 * Prepares a rival in two steps, then waits for calls. Waking adds its path follower to the
 * player's pace list and hides the labels; starting draws a name and settles on a body, kept
 * hidden. ShowCar does nothing without that body, and its drop ends in Reveal.
 */
#include "game/progression/aicar_show.h"

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "game/progression/show.h"
#include "game/race/path_follower.h"
#include "game/race/speed_controller.h"

namespace {

constexpr float kDropHeight = 15.0f;
constexpr float kDropSeconds = 0.5f;

void Play(engine::Animation* animation, const char* clip) {
  if (animation) animation->Play(clip);
}

}  // namespace

void AicarShow::Awake() {
  engine::GameObject* player = engine::GameObject::Find("Game_Part/Player");
  auto* pace = player ? player->GetComponent<SpeedController>() : nullptr;
  if (pace) pace->aiCarPathFollow.emplace_back(GetComponent<PathFollower>());
  if (headIcon) ShowIfPresent(headIcon->gameObject(), false);
  if (playerName) ShowIfPresent(playerName->gameObject(), false);
}

void AicarShow::Start() {
  Data* data = Data::instancce.get();
  if (playerName && data) playerName->text = data->GetHeadName();
  // A body already set is kept; otherwise a random template is copied under the holder, so rivals
  // can share a template.
  if (!car && data && model) car = engine::Instantiate(data->GetRandomCar(), &model->transform());
  ShowIfPresent(car.get(), false);
  if (aICar) aICar->model = car;
  if (carCollision) carCollision->carModel = car ? &car->transform() : nullptr;
}

void AicarShow::ShowCar() {
  if (!car) return;
  engine::Transform& body = car->transform();
  ShowIfPresent(car.get(), true);
  body.SetLocalPosition(body.localPosition() + glm::vec3(0.0f, kDropHeight, 0.0f));
  // The fall ends at local height 0, whatever height the body had: one resting at 0 is lifted to
  // 15 and lands half a second later.
  engine::Tweens::LocalMoveY(&body, 0.0f, kDropSeconds).OnComplete([this] { Reveal(); }).SetLink(this);
}

void AicarShow::Reveal() {
  if (playerName) ShowIfPresent(playerName->gameObject(), true);
  if (headIcon) ShowIfPresent(headIcon->gameObject(), true);
  Play(carAni.get(), "CarIdle");
}

void AicarShow::CarStartMove() { Play(carAni.get(), "CarMove"); }

void AicarShow::SetHeadIcon(const Data::Picture& icon) {
  shownIcon = icon;
  if (headIcon) headIcon->texture = icon.get();
}
