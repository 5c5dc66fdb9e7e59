/*
 * Writes each map that is set into the current render settings' shader globals, under its fixed
 * name.
 */
#include "game/showroom/set_global_shader_value.h"

#include "engine/render/render_settings.h"

void SetGlobalShaderValue::SetMaterrial() {
  if (cubeMap) engine::RenderSettings::Current().shaderGlobals.Set("_CubeMap", cubeMap);
  if (cubeMapBlur) engine::RenderSettings::Current().shaderGlobals.Set("_CubeMapBlur", cubeMapBlur);
}
