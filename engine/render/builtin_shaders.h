// GLSL ES 3.00 sources of the built-in shaders (the same text runs on WebGL2).
#pragma once

#include <string>

#include "engine/render/material.h"

namespace engine {

struct ShaderSource {
  std::string vertex;
  std::string fragment;
};

// The sky shader's grid, drawn with glDrawArrays(GL_TRIANGLES, 0, kSkyVertexCount).
constexpr int kSkyVertexCount = 4 * 24 * 6;

// Sources for a built-in kind (not Custom).
ShaderSource BuiltinShaderSource(ShaderKind kind);
// The screen-space pass: pixel positions, uv and colour per vertex, one texture.
ShaderSource SpriteShaderSource();

}  // namespace engine
