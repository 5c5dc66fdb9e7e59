/*
 * Writes the race out as one line of text and emits it, with its hash, as a `digest` event.
 * AfterFrame builds the text in state_ from the scene, the money, the level and then each
 * PathFollower's car; Append formats the floats, and Hash runs once the text is complete. The
 * order and format of the parts decide the hash, so changing either makes new digests differ from
 * older ones.
 */
#include "app/racer/state_digest.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/event_log.h"
#include "engine/core/game_object.h"
#include "game/progression/data.h"
#include "game/race/path_follower.h"

namespace racer {
namespace {

// Nine significant digits give back every float exactly, so equal text means equal state.
void Append(std::string& state, float value) {
  // A space, a sign, nine digits, a point and an exponent such as e-38 take 16 characters, so the
  // text is never cut.
  char text[32];
  std::snprintf(text, sizeof text, " %.9g", static_cast<double>(value));
  state += text;
}

// FNV-1a: short, and any changed byte changes it.
uint64_t Hash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // Where char is signed, byte 0xE9 would otherwise be sign-extended and flip the hash's upper
    // bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

void StateDigest::AfterFrame(const engine::World& world) {
  const int64_t frames = world.time().frameCount;
  // With N = 60, frames 60 and 120 go on and frame 61 returns here.
  if (!engine::EventLog::enabled() || frames % every_ != 0) return;
  state_.clear();
  // With no Data instance, money and level are both written as 0.
  const Data* data = Data::instancce.get();
  const float money = data ? data->Money : 0.0f;
  const int level = data ? data->unLockLevel : 0;
  state_ += world.activeScene().name();
  state_ += " money";
  Append(state_, money);
  state_ += " level " + std::to_string(level) + (data && data->isGuideLevel ? " guide" : "");
  int cars = 0;
  // Each car in the order the scene made it: the same in every run of the same race.
  for (const PathFollower* follower : world.FindObjectsOfType<PathFollower>()) {
    const engine::GameObject& car = *follower->gameObject();
    const engine::Transform* parent = car.transform().parent();
    state_ += " | " + (parent ? parent->gameObject()->name() + "/" : std::string()) + car.name();
    const glm::vec3 position = car.transform().position();
    for (int axis = 0; axis < 3; ++axis) Append(state_, position[axis]);
    state_ += " speed";
    Append(state_, follower->speed);
    state_ += " distance";
    Append(state_, follower->distanceTravelled);
    ++cars;
  }
  // Sixteen hex digits, padded with leading zeros, and the terminator.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Hash(state_)));
  engine::EventLog::Emit("digest", {{"hash", std::string_view(hash)},
                                    {"money", static_cast<double>(money)},
                                    {"level", int64_t{level}},
                                    {"cars", int64_t{cars}},
                                    {"state", std::string_view(state_)}});
}

}  // namespace racer
