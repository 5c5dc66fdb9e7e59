/*
 * Resets the head pool before the start show draws portraits, then sets road and sky.
 */
#include "game/progression/race_dressing.h"

#include "engine/render/render_settings.h"

void DressRaceScene(Data& data) {
  data.ResetHeadPool();
  data.SetRandomRoadTextrue();
  engine::RenderSettings::Current().skybox = data.GetRandomSkyBox();
}
