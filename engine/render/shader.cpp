/*
 * Turns a vertex and a fragment source into a linked program with a sorted table of its active
 * uniforms. Start issues the compile and link commands without asking how they went; Finish asks
 * for the link status, which is where any waiting happens, and builds a Shader only on success.
 * The constructor reads the uniforms once, so Find and Location later search that table and make
 * no GL calls.
 */
#include "engine/render/shader.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/log.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL counts the terminator in the length and reports 0 when there is no log. One zero byte is
  // kept even then, so the text reads as empty.
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  // Drops the terminator: a log of "bad" reports length 4 and ends up as 3 characters.
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

GlObject SendStage(GLenum stage, std::string_view source) {
  GlObject shader = MakeGlShader(stage);
  const char* text = source.data();
  // A string_view need not end in a null character, so GL gets the length explicitly.
  GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader.name(), 1, &text, &length);
  glCompileShader(shader.name());
  return shader;
}

// Logs why the stage does not compile; false when it does.
bool StageFails(std::string_view name, GLenum stage, const GlObject& shader) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return false;
  const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
  Debug::LogError("Shader '" + std::string(name) + "': " + stageName +
                  " stage does not compile: " + InfoLog(shader.name(), false));
  return true;
}

// Numbers start at 1 and are not handed out again when a shader goes away.
int NextShaderId() {
  static int next = 0;
  return ++next;
}

}  // namespace

// The program must already be linked, because the body asks it for its uniforms.
Shader::Shader(std::string name, GlObject program)
    : name_(std::move(name)), program_(std::move(program)), id_(NextShaderId()) {
  ReadUniforms();
}

std::unique_ptr<Shader> Shader::Compile(std::string_view name, std::string_view vertexSource,
                                        std::string_view fragmentSource) {
  return Finish(Start(name, vertexSource, fragmentSource));
}

PendingShader Shader::Start(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
  PendingShader pending;
  pending.name_ = std::string(name);
  pending.vertex_ = SendStage(GL_VERTEX_SHADER, vertexSource);
  pending.fragment_ = SendStage(GL_FRAGMENT_SHADER, fragmentSource);
  pending.program_ = MakeGlProgram();
  // No compile status is read here: asking would make the caller wait for the driver and undo the
  // gain of starting several programs together.
  glAttachShader(pending.program_.name(), pending.vertex_.name());
  glAttachShader(pending.program_.name(), pending.fragment_.name());
  glLinkProgram(pending.program_.name());
  return pending;
}

// Only the name and the program move on into the Shader; the stages are kept until here so that a
// failed link can be traced to one. The vertex stage is checked first, and the fragment stage only
// if that one compiled.
std::unique_ptr<Shader> Shader::Finish(PendingShader pending) {
  GLint ok = GL_FALSE;
  glGetProgramiv(pending.program_.name(), GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return std::unique_ptr<Shader>(new Shader(std::move(pending.name_), std::move(pending.program_)));
  // A stage that does not compile fails the link too: the message names the stage.
  if (!StageFails(pending.name_, GL_VERTEX_SHADER, pending.vertex_) &&
      !StageFails(pending.name_, GL_FRAGMENT_SHADER, pending.fragment_))
    Debug::LogError("Shader '" + pending.name_ + "': does not link: " + InfoLog(pending.program_.name(), true));
  return nullptr;
}

void Shader::ReadUniforms() {
  GLint count = 0;
  glGetProgramiv(program_.name(), GL_ACTIVE_UNIFORMS, &count);
  char buffer[256];
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.name(), static_cast<GLuint>(i), sizeof(buffer), &length, &size,
                       &type, buffer);
    std::string uniform(buffer, static_cast<std::size_t>(length));
    // Arrays report "name[0]"; properties are looked up by their bare name.
    if (auto bracket = uniform.find('['); bracket != std::string::npos) uniform.resize(bracket);
    // Asks with the full reported name, while the table keeps the short one: "u_Lights[0]" is
    // stored as "u_Lights" with the location of its first element.
    int location = glGetUniformLocation(program_.name(), buffer);
    uniforms_.push_back({uniform, location, type});
  }
  // Find does a binary search, so the sort has to come before the Location calls below. A name the
  // program does not use gives -1, which glUniform calls silently ignore.
  std::sort(uniforms_.begin(), uniforms_.end(),
            [](const ShaderUniform& a, const ShaderUniform& b) { return a.name < b.name; });
  standard_.model = Location("u_Model");
  standard_.normalMatrix = Location("u_NormalMatrix");
  standard_.viewProjection = Location("u_ViewProjection");
  standard_.inverseViewProjection = Location("u_InverseViewProjection");
  standard_.cameraPosition = Location("u_CameraPosition");
  standard_.tint = Location("u_Tint");
  standard_.lightDirection = Location("u_LightDirection");
  standard_.lightColor = Location("u_LightColor");
  standard_.ambient = Location("u_Ambient");
  standard_.fogColor = Location("u_FogColor");
  standard_.fogRange = Location("u_FogRange");
  standard_.screenSize = Location("u_ScreenSize");
}

// lower_bound gives the first name not less than the key, so equality is still to be checked: with
// only "u_Ambient" and "u_Tint", a search for "u_Model" lands on "u_Tint" and returns null. The
// pointer refers into uniforms_ and lasts no longer than the Shader.
const ShaderUniform* Shader::Find(std::string_view uniform) const {
  auto found = std::lower_bound(
      uniforms_.begin(), uniforms_.end(), uniform,
      [](const ShaderUniform& entry, std::string_view key) { return entry.name < key; });
  return found != uniforms_.end() && found->name == uniform ? &*found : nullptr;
}

int Shader::Location(std::string_view uniform) const {
  const ShaderUniform* found = Find(uniform);
  return found != nullptr ? found->location : -1;
}

}  // namespace engine
