/*
 * Names the next scene; the guide flag outranks the stored level number.
 */
#include "game/progression/race_order.h"

std::string NextRaceScene(const Data& data) {
  if (data.isGuideLevel) return "GuideLevel";
  return "Level" + std::to_string(data.unLockLevel);
}
