/*
 * Holds the GLSL text of the built-in shaders and hands it out as vertex and fragment pairs. The
 * mesh kinds share one vertex body, which Join puts behind a version line and the defines that
 * switch light and fog on; the lit fragment body is built the same way. The sky, sprite and unlit
 * fragment texts are complete and are copied whole. The two stages of a pair must agree on their
 * varyings, so check a change to a shared body against each pairing in BuiltinShaderSource.
 */
#include "engine/render/builtin_shaders.h"

#include <initializer_list>
#include <string_view>

namespace engine {

namespace {

// Colour, tint and (for lit kinds) light and fog are worked out per vertex: the game's
// meshes are low-poly and phones' fill rate is the scarce resource.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 u_Tint;
#ifdef LIT
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_FogRange;
uniform vec3 u_CameraPosition;
out float v_Fog;
#endif
out vec4 v_Color;
out vec2 v_Uv;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  vec4 base = a_Color * _Color * u_Tint;
#ifdef LIT
  float diffuse = max(dot(normalize(u_NormalMatrix * a_Normal), u_LightDirection), 0.0);
  base.rgb *= u_Ambient + u_LightColor * diffuse;
  float distanceToCamera = length(world.xyz - u_CameraPosition);
  v_Fog = clamp((distanceToCamera - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 0.001),
                0.0, 1.0) * u_FogRange.z;
#endif
  v_Color = base;
  v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = u_ViewProjection * world;
}
)";

// Leaves out v_Uv although the mesh vertex shader writes it: an output the fragment stage does not
// declare still links, while an input with no matching output would not.
constexpr std::string_view kUnlitColorFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
out vec4 fragColor;
void main() {
  fragColor = v_Color;
}
)";

// Lit shaders share one body; the textured one defines TEXTURED first.
constexpr std::string_view kLitFragment = R"(
precision mediump float;
in vec4 v_Color;
in vec2 v_Uv;
in float v_Fog;
uniform vec3 u_FogColor;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif
out vec4 fragColor;
void main() {
  vec4 color = v_Color;
#ifdef TEXTURED
  color *= texture(_MainTex, v_Uv);
#endif
  fragColor = vec4(mix(color.rgb, u_FogColor, v_Fog), color.a);
}
)";

// GLSL ES 3.00 wants the version on the very first line. The shared bodies open with a line break
// and carry no version, so this must come first in each Join; the complete sources start theirs
// right after the opening bracket.
constexpr std::string_view kVersion = "#version 300 es\n";
// Goes into the vertex stage. The lit fragment body reads v_Fog unconditionally, so it links just
// with a vertex shader built with this define.
constexpr std::string_view kLitDefine = "#define LIT\n";
// Goes into the fragment stage alone, since the vertex body works out v_Uv either way.
constexpr std::string_view kTexturedDefine = "#define TEXTURED\n";

constexpr std::string_view kUnlitTexturedFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
in vec2 v_Uv;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, v_Uv) * v_Color;
}
)";

// The sky is a screen-covering grid of kSkyColumns x kSkyRows cells at the far plane whose
// corners work out the gradient: shading it per pixel costs more than all the scenery in
// the software renderer, and the gradient is smooth enough to interpolate.
constexpr std::string_view kSkyVertex = R"(#version 300 es
const float kColumns = 4.0;
const float kRows = 24.0;
const vec2 kCorners[6] = vec2[6](vec2(0.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0),
                                 vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(1.0, 0.0));
uniform mat4 u_InverseViewProjection;
uniform vec3 u_CameraPosition;
uniform float u_SkyFloor;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
out vec4 v_Color;
vec2 ClipAt(vec2 grid) {
  return grid / vec2(kColumns, kRows) * 2.0 - 1.0;
}
// How far the view ray through a point of the screen climbs: 1 straight up, -1 straight down.
float Height(vec2 grid) {
  vec4 farPoint = u_InverseViewProjection * vec4(ClipAt(grid), 1.0, 1.0);
  return normalize(farPoint.xyz / farPoint.w - u_CameraPosition).y;
}
void main() {
  float cell = float(gl_VertexID / 6);
  vec2 cellCorner = vec2(mod(cell, kColumns), floor(cell / kColumns));
  vec2 grid = cellCorner + kCorners[gl_VertexID - int(cell) * 6];
  // Rays lower than u_SkyFloor meet the ground the scene promises, so a cell whose four
  // corners all look lower is hidden whole (the screen below that line is convex) and left
  // out: its pixels would only be tested against the ground's depth.
  float highest = max(max(Height(cellCorner), Height(cellCorner + vec2(0.0, 1.0))),
                      max(Height(cellCorner + vec2(1.0, 0.0)), Height(cellCorner + vec2(1.0))));
  float height = Height(grid);
  vec4 color = height >= 0.0 ? mix(_HorizonColor, _TopColor, height)
                             : mix(_HorizonColor, _BottomColor, -height);
  v_Color = vec4(color.rgb, 1.0);
  gl_Position = highest < u_SkyFloor ? vec4(2.0, 2.0, 2.0, 1.0) : vec4(ClipAt(grid), 1.0, 1.0);
}
)";

constexpr std::string_view kSkyFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
out vec4 fragColor;
void main() {
  fragColor = v_Color;
}
)";

// Takes pixels from the top-left corner, hence the negated y. On a 720 by 1280 screen the pixel
// (180, 320) becomes clip (-0.5, 0.5). The attribute locations differ from the mesh shader's: uv
// is 1 and colour is 2. All sprites share one z, so depth cannot put overlapping ones in order.
constexpr std::string_view kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform vec2 u_ScreenSize;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
  v_Uv = a_Uv;
  v_Color = a_Color;
  vec2 clip = a_Position / u_ScreenSize * 2.0 - 1.0;
  gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
}
)";

constexpr std::string_view kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, v_Uv) * v_Color;
}
)";

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

}  // namespace

ShaderSource BuiltinShaderSource(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::UnlitColor:
      // Without LIT the light, fog and camera position uniforms do not exist in the program, so
      // looking up their locations gives -1.
      return {Join({kVersion, kMeshVertex}), std::string(kUnlitColorFragment)};
    case ShaderKind::LitVertexColor:
      return {Join({kVersion, kLitDefine, kMeshVertex}), Join({kVersion, kLitFragment})};
    case ShaderKind::LitTextured:
      return {Join({kVersion, kLitDefine, kMeshVertex}),
              Join({kVersion, kTexturedDefine, kLitFragment})};
    case ShaderKind::UnlitTextured:
      return {Join({kVersion, kMeshVertex}), std::string(kUnlitTexturedFragment)};
    // Both leave the switch and get the sky pair. Custom has no text here and gets no error
    // either, so callers must sort it out first.
    case ShaderKind::Sky:
    case ShaderKind::Custom:
      break;
  }
  return {std::string(kSkyVertex), std::string(kSkyFragment)};
}

ShaderSource SpriteShaderSource() {
  return {std::string(kSpriteVertex), std::string(kSpriteFragment)};
}

}  // namespace engine
