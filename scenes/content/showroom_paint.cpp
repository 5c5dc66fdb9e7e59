#include "scenes/content/showroom_paint.h"

#include <string>

#include "engine/render/shader.h"

namespace scenes {
namespace {

constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Shade;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  v_World = world.xyz;
  v_Normal = u_NormalMatrix * a_Normal;
  v_Shade = a_Color;
  gl_Position = u_ViewProjection * world;
}
)";

// The colour under the wave is decided per pixel so its front stays crisp on big panels; a
// thin bright band rides on the front, as wet paint catching the light.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Shade;
uniform vec4 _MainColor;
uniform vec4 _TargetColor;
uniform vec4 _StartPos;
uniform float _WaveOffset;
uniform samplerCube _CubeMap;
uniform samplerCube _CubeMapBlur;
uniform vec4 u_Tint;
uniform vec3 u_CameraPosition;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform float _WaveScale;
out vec4 fragColor;
void main() {
  vec3 normal = normalize(v_Normal);
  vec3 toEye = normalize(u_CameraPosition - v_World);
  float front = _WaveOffset * _WaveScale - distance(v_World, _StartPos.xyz);
  float covered = smoothstep(-0.02, 0.02, front);
  float band = (1.0 - smoothstep(0.0, 0.12, abs(front))) * step(0.0, _WaveOffset);
  vec3 base = mix(_MainColor.rgb, _TargetColor.rgb, covered) * v_Shade.rgb * u_Tint.rgb;
  float diffuse = max(dot(normal, u_LightDirection), 0.0);
  vec3 reflected = reflect(-toEye, normal);
  vec3 sheen = texture(_CubeMapBlur, normal).rgb;
  vec3 mirror = texture(_CubeMap, reflected).rgb;
  float facing = 1.0 - max(dot(normal, toEye), 0.0);
  float fresnel = 0.05 + 0.6 * facing * facing * facing;
  vec3 lit = base * (u_Ambient * (0.55 + 0.9 * sheen) + u_LightColor * diffuse);
  vec3 colour = mix(lit, mirror, fresnel) + mirror * 0.08 + band * 0.35;
  fragColor = vec4(colour, 1.0);
}
)";

const std::shared_ptr<const engine::ShaderCode>& PaintShader() {
  static const auto code = std::make_shared<const engine::ShaderCode>(
      engine::ShaderCode{"ShowroomPaint", kVertex, kFragment});
  return code;
}

}  // namespace

std::shared_ptr<engine::Material> ShowroomPaintMaterial(engine::Color paint) {
  auto material = std::make_shared<engine::Material>(PaintShader());
  material->name = "ShowroomPaint";
  material->SetColor("_MainColor", paint.ToVector4());
  material->SetColor("_TargetColor", paint.ToVector4());
  // Below zero the wave has not begun: the body colour's own resting offset.
  material->SetFloat("_WaveOffset", -5.5f);
  material->SetFloat("_WaveScale", kPaintWaveMetresPerOffset);
  return material;
}

}  // namespace scenes
