// A linked GLSL ES 3.00 program. Compile and link errors go to the console log and
// give no shader, never a crash.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl_object.h"

namespace engine {

// Names the renderer sets on every shader that declares them. Vertex attributes use
// layout locations 0 position, 1 normal, 2 colour, 3 uv.
struct StandardUniforms {
  int model = -1;                 // u_Model, mat4
  int normalMatrix = -1;          // u_NormalMatrix, mat3
  int viewProjection = -1;        // u_ViewProjection, mat4
  int inverseViewProjection = -1; // u_InverseViewProjection, mat4 (sky)
  int cameraPosition = -1;        // u_CameraPosition, vec3
  int tint = -1;                  // u_Tint, vec4 per draw item
  int lightDirection = -1;        // u_LightDirection, vec3 towards the light
  int lightColor = -1;            // u_LightColor, vec3 colour times intensity
  int ambient = -1;               // u_Ambient, vec3
  int fogColor = -1;              // u_FogColor, vec3
  int fogRange = -1;              // u_FogRange, vec3 start, end, on (0 or 1)
  int screenSize = -1;            // u_ScreenSize, vec2 pixels (sprites)
};

// One active uniform of a program: where it lives and its GL type (GL_FLOAT_VEC4 ...).
struct ShaderUniform {
  std::string name;
  int location = -1;
  unsigned int type = 0;
};

// GLSL ES 3.00 source of a shader the game writes itself (see Material's constructors).
struct ShaderCode {
  std::string name;      // for messages
  std::string vertex;    // the vertex stage, from its #version line
  std::string fragment;  // the fragment stage, from its #version line
};

// A program handed to the driver to compile and link, not yet checked. The driver works on it
// meanwhile (a browser in its GPU process), so several started before the first is finished
// cost one wait instead of one each.
class PendingShader {
 private:
  friend class Shader;
  std::string name_;
  GlObject vertex_;
  GlObject fragment_;
  GlObject program_;
};

class Shader {
 public:
  // Null when compiling or linking fails; the log says which stage and why.
  static std::unique_ptr<Shader> Compile(std::string_view name, std::string_view vertexSource,
                                         std::string_view fragmentSource);
  // Compile in two halves: Start hands both stages and the link to the driver without waiting;
  // Finish waits for them and gives the shader, or null as Compile does.
  static PendingShader Start(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  static std::unique_ptr<Shader> Finish(PendingShader pending);

  unsigned int program() const { return program_.name(); }
  const std::string& name() const { return name_; }
  const StandardUniforms& standard() const { return standard_; }
  // Location of an active uniform, or -1 when the shader does not use it.
  int Location(std::string_view uniform) const;
  // The active uniform with this name, or null.
  const ShaderUniform* Find(std::string_view uniform) const;
  // Every active uniform, sorted by name.
  const std::vector<ShaderUniform>& uniforms() const { return uniforms_; }

  // Each shader gets a distinct number so draw lists can be sorted by shader.
  int id() const { return id_; }

 private:
  Shader(std::string name, GlObject program);
  void ReadUniforms();

  std::string name_;
  GlObject program_;
  StandardUniforms standard_;
  std::vector<ShaderUniform> uniforms_;  // sorted by name
  int id_;
};

}  // namespace engine
