#include "engine/render/builtin_shaders.h"

#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
uniform vec4 _MainTex_ST;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_Uv;
out vec3 v_World;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_World = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  v_Color = a_Color;
  v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = u_ViewProjection * world;
}
)";

constexpr std::string_view kUnlitColorFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
uniform vec4 _Color;
uniform vec4 u_Tint;
out vec4 fragColor;
void main() {
  fragColor = v_Color * _Color * u_Tint;
}
)";

// Lit shaders share one body; the textured one defines TEXTURED first.
constexpr std::string_view kLitFragment = R"(
precision mediump float;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
in vec3 v_World;
uniform vec4 _Color;
uniform vec4 u_Tint;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec3 u_FogColor;
uniform vec3 u_FogRange;
uniform vec3 u_CameraPosition;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif
out vec4 fragColor;
void main() {
  vec4 base = v_Color * _Color * u_Tint;
#ifdef TEXTURED
  base *= texture(_MainTex, v_Uv);
#endif
  float diffuse = max(dot(normalize(v_Normal), u_LightDirection), 0.0);
  vec3 lit = base.rgb * (u_Ambient + u_LightColor * diffuse);
  float distanceToCamera = length(v_World - u_CameraPosition);
  float fog = clamp((distanceToCamera - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 0.001),
                    0.0, 1.0) * u_FogRange.z;
  fragColor = vec4(mix(lit, u_FogColor, fog), base.a);
}
)";

constexpr std::string_view kVersion = "#version 300 es\n";
constexpr std::string_view kTexturedDefine = "#define TEXTURED\n";

constexpr std::string_view kUnlitTexturedFragment = R"(#version 300 es
precision mediump float;
in vec4 v_Color;
in vec2 v_Uv;
uniform vec4 _Color;
uniform vec4 u_Tint;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, v_Uv) * v_Color * _Color * u_Tint;
}
)";

// A triangle that covers the screen at the far plane; each pixel's view ray picks the colour.
constexpr std::string_view kSkyVertex = R"(#version 300 es
out vec2 v_Clip;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_Clip = corner * 2.0 - 1.0;
  gl_Position = vec4(v_Clip, 1.0, 1.0);
}
)";

constexpr std::string_view kSkyFragment = R"(#version 300 es
precision mediump float;
in vec2 v_Clip;
uniform mat4 u_InverseViewProjection;
uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;
out vec4 fragColor;
void main() {
  vec4 nearPoint = u_InverseViewProjection * vec4(v_Clip, -1.0, 1.0);
  vec4 farPoint = u_InverseViewProjection * vec4(v_Clip, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float height = direction.y;
  vec4 color = height >= 0.0 ? mix(_HorizonColor, _TopColor, height)
                             : mix(_HorizonColor, _BottomColor, -height);
  fragColor = vec4(color.rgb, 1.0);
}
)";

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

}  // namespace

ShaderSource BuiltinShaderSource(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::UnlitColor:
      return {std::string(kMeshVertex), std::string(kUnlitColorFragment)};
    case ShaderKind::LitVertexColor:
      return {std::string(kMeshVertex), std::string(kVersion) + std::string(kLitFragment)};
    case ShaderKind::LitTextured:
      return {std::string(kMeshVertex),
              std::string(kVersion) + std::string(kTexturedDefine) + std::string(kLitFragment)};
    case ShaderKind::UnlitTextured:
      return {std::string(kMeshVertex), std::string(kUnlitTexturedFragment)};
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
