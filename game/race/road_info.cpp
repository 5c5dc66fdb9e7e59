/*
 * Finds markers by building each child's path from its number, and passes over empty handles and
 * numbers that have no marker.
 */
#include "game/race/road_info.h"

#include <string>

#include "engine/store/prefs.h"

namespace {

// The stored target level picks the marker; no part of the game writes it.
constexpr const char* kTargetLevelKey = "ToileitLevel";

void ShowMarker(engine::GameObject& holder, int number, bool visible) {
  if (engine::Transform* marker = holder.transform().Find("Target_Toilet/Toilet" + std::to_string(number)))
    marker->gameObject()->SetActive(visible);
}

}  // namespace

void RoadInfo::ShowTarget(int avatarCount) {
  const int level = engine::Prefs::GetInt(kTargetLevelKey, 1);
  for (const engine::Handle<engine::GameObject>& target : TargetList) {
    engine::GameObject* holder = target.get();
    if (!holder) continue;
    holder->SetActive(true);
    // Hiding must come first: with level 3 and avatarCount 5, marker 3 is hidden here and shown
    // again below.
    for (int number = 1; number <= avatarCount; ++number) ShowMarker(*holder, number, false);
    ShowMarker(*holder, level, true);
  }
}
