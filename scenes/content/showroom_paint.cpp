#include "scenes/content/showroom_paint.h"

#include <string>

#include "engine/render/shader.h"

namespace scenes {
namespace {

// Light, sheen and the reflected direction are worked out per vertex (the body is finely
// cut, and pixels are what the software renderer and phones run short of); only the wave's
// front and the mirror look-up are per pixel.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_Model;
uniform mat3 u_NormalMatrix;
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPosition;
uniform vec3 u_LightDirection;
uniform vec3 u_LightColor;
uniform vec3 u_Ambient;
uniform vec4 u_Tint;
uniform samplerCube _CubeMapBlur;
out vec3 v_World;
out vec3 v_Light;
out vec3 v_Reflected;
out float v_Fresnel;
void main() {
  vec4 world = u_Model * vec4(a_Position, 1.0);
  vec3 normal = normalize(u_NormalMatrix * a_Normal);
  vec3 toEye = normalize(u_CameraPosition - world.xyz);
  vec3 sheen = texture(_CubeMapBlur, normal).rgb;
  float diffuse = max(dot(normal, u_LightDirection), 0.0);
  v_World = world.xyz;
  v_Light = (u_Ambient * (0.55 + 0.9 * sheen) + u_LightColor * diffuse) * a_Color.rgb * u_Tint.rgb;
  v_Reflected = reflect(-toEye, normal);
  float facing = 1.0 - max(dot(normal, toEye), 0.0);
  v_Fresnel = 0.05 + 0.6 * facing * facing * facing;
  gl_Position = u_ViewProjection * world;
}
)";

// The colour under the wave is decided per pixel so its front stays crisp on big panels; a
// thin bright band rides on the front, as wet paint catching the light.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 v_World;
in vec3 v_Light;
in vec3 v_Reflected;
in float v_Fresnel;
uniform vec4 _MainColor;
uniform vec4 _TargetColor;
uniform vec4 _StartPos;
uniform float _WaveOffset;
uniform float _WaveScale;
uniform samplerCube _CubeMap;
out vec4 fragColor;
void main() {
  vec3 paint = _MainColor.rgb;
  float band = 0.0;
  // Between waves (nearly always) the whole body shows its main colour.
  if (_WaveOffset > 0.0) {
    float front = _WaveOffset * _WaveScale - distance(v_World, _StartPos.xyz);
    paint = mix(paint, _TargetColor.rgb, smoothstep(-0.02, 0.02, front));
    band = 1.0 - smoothstep(0.0, 0.12, abs(front));
  }
  vec3 lit = paint * v_Light;
  vec3 mirror = texture(_CubeMap, v_Reflected).rgb;
  fragColor = vec4(mix(lit, mirror, v_Fresnel) + mirror * 0.08 + band * 0.35, 1.0);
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
