// The forward renderer. Sections, in order: per-call GL state; making the renderer and its
// shaders; fog culling; collecting and sorting draw items; shader, material and sampler
// binding; drawing the queues and the sky; Render, RenderInset and Draw; sprites.
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/builtin_shaders.h"

namespace engine {

// What is bound right now during one Render call, so unchanged state is not set again.
struct Renderer::FrameState {
  const CameraData& camera;
  const LightData& light;
  glm::mat4 viewProjection;
  const Shader* shader = nullptr;
  const Material* material = nullptr;
  const Mesh* mesh = nullptr;
};

namespace {

const char* KindName(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::UnlitColor: return "UnlitColor";
    case ShaderKind::LitVertexColor: return "LitVertexColor";
    case ShaderKind::LitTextured: return "LitTextured";
    case ShaderKind::UnlitTextured: return "UnlitTextured";
    case ShaderKind::Sky: return "Sky";
    case ShaderKind::Custom: break;
  }
  return "Custom";
}

void SetUniform(const ShaderUniform& uniform, const glm::vec4& value) {
  switch (uniform.type) {
    case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
    case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
    case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
    case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, glm::value_ptr(value)); break;
    default: break;
  }
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create() {
  std::unique_ptr<Renderer> renderer(new Renderer());
  // Only the interface's shader is built now, so a driver that cannot build the game's shaders
  // is found at start; the built-in kinds wait for the first frame that draws them, and the
  // garage's first picture waits for none it does not draw (a browser's GPU process takes
  // tens of milliseconds for each).
  ShaderSource spriteSource = SpriteShaderSource();
  auto spriteShader = Shader::Compile("Sprite", spriteSource.vertex, spriteSource.fragment);
  if (!spriteShader) return nullptr;
  renderer->white_ = std::make_unique<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255},
                                               TextureOptions{TextureFilter::Nearest});
  renderer->whiteCube_ = std::make_unique<CubeTexture>(
      CubeTexture::FromDirections(1, [](glm::vec3) { return glm::vec4(1.0f); }));
  renderer->sprites_ = std::make_unique<SpritePass>(std::move(spriteShader), *renderer->white_);
  renderer->emptyVertexArray_ = MakeGlVertexArray();
  return renderer;
}

Renderer::~Renderer() = default;

void Renderer::StartBuiltin(ShaderKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (builtins_[index] || startedBuiltins_[index]) return;
  ShaderSource source = BuiltinShaderSource(kind);
  startedBuiltins_[index] = Shader::Start(KindName(kind), source.vertex, source.fragment);
}

void Renderer::StartBuiltins(std::span<const DrawItem> items) {
  if (builtinsLeft_ == 0) return;
  for (const DrawItem& item : items)
    if (item.material != nullptr && item.material->kind() != ShaderKind::Custom) StartBuiltin(item.material->kind());
}

const Shader* Renderer::Builtin(ShaderKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (!builtins_[index]) {
    StartBuiltin(kind);
    builtins_[index] = Shader::Finish(std::move(*startedBuiltins_[index]));
    startedBuiltins_[index].reset();
    --builtinsLeft_;
  }
  return builtins_[index]->get();
}

const Shader* Renderer::ShaderFor(const Material& material) {
  if (material.kind() != ShaderKind::Custom) return Builtin(material.kind());
  const std::shared_ptr<const ShaderCode>& code = material.shaderCode();
  if (!code) return material.customShader();
  auto found = compiled_.find(code);
  if (found == compiled_.end())
    found = compiled_.emplace(code, Shader::Compile(code->name, code->vertex, code->fragment)).first;
  return found->second.get();
}

namespace {

// With a sky behind it, the fog takes the colour of the sky's horizon.
bool FogMeetsSky(const CameraData& camera, const LightData& light) {
  return light.fog && camera.sky != nullptr && camera.sky->HasProperty("_HorizonColor");
}

// Past the fog's end a lit opaque thing is the fog's colour all over; where the fog meets a
// sky, drawing it would change next to nothing on screen (a far hill's tree in a race).
bool PastTheFog(const Material& material, const Bounds& world, const CameraData& camera, float fogEnd) {
  const ShaderKind kind = material.kind();
  if (material.queue != RenderQueue::Opaque) return false;
  if (kind != ShaderKind::LitVertexColor && kind != ShaderKind::LitTextured) return false;
  const glm::vec3 nearest = glm::clamp(camera.position, world.min, world.max);
  return glm::length(nearest - camera.position) > fogEnd;
}

// The sine of the steepest angle below the horizon at which a view ray still misses the
// ground the scene promises; the sky needs drawing only above it. Ground past the far plane,
// or past the fog's end where the fog meets the sky, is not drawn and so hides nothing.
constexpr float kNoFloor = -2.0f;

float SkyFloor(const CameraData& camera, const LightData& light) {
  if (camera.sky == nullptr) return kNoFloor;
  const float above = camera.position.y - camera.ground.height;
  if (camera.ground.reach <= 0.0f || above <= camera.nearClip) return kNoFloor;
  const float drawnTo = FogMeetsSky(camera, light) ? std::min(camera.farClip, light.fogEnd) : camera.farClip;
  const float reach = std::min(camera.ground.reach, std::sqrt(std::max(drawnTo * drawnTo - above * above, 0.0f)));
  if (reach <= 0.0f) return kNoFloor;
  return -above / std::sqrt(above * above + reach * reach);
}

// What shows through a pinhole between two pieces of ground where the sky is left out: the
// sky's own colour at its floor, as near as the sky drawn all the way down would have shown.
glm::vec4 ClearColor(const CameraData& camera, float skyFloor) {
  const Material* sky = camera.sky;
  if (skyFloor == kNoFloor || !sky->HasProperty("_HorizonColor") || !sky->HasProperty("_BottomColor"))
    return camera.clearColor;
  const glm::vec4 colour = glm::mix(sky->GetColor("_HorizonColor"), sky->GetColor("_BottomColor"), -skyFloor);
  return {glm::vec3(colour), 1.0f};
}

}  // namespace

void Renderer::CollectItems(const CameraData& camera, const LightData& light, std::span<const DrawItem> items) {
  opaque_.clear();
  transparent_.clear();
  Frustum frustum = Frustum::FromMatrix(ViewProjectionMatrix(camera));
  glm::vec3 forward = camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  const bool fogHides = FogMeetsSky(camera, light);
  StartBuiltins(items);
  for (const DrawItem& item : items) {
    if (item.mesh == nullptr || item.material == nullptr) continue;
    const Shader* shader = ShaderFor(*item.material);
    if (shader == nullptr) continue;
    Bounds world = TransformBounds(item.mesh->bounds(), item.model);
    if (!frustum.Intersects(world) || (fogHides && PastTheFog(*item.material, world, camera, light.fogEnd))) {
      ++stats_.culled;
      continue;
    }
    float distance = glm::dot(world.Center() - camera.position, forward);
    int band = std::ilogb(std::max(distance, 1.0f));
    auto& queue = item.material->queue == RenderQueue::Opaque ? opaque_ : transparent_;
    queue.push_back({&item, shader, distance, band, item.material->creationOrder(), item.mesh->creationOrder()});
  }
  // Grouping by shader and material keeps state changes few. Inside a material, coarse
  // distance bands (each twice as deep as the one before) come before the mesh, so that
  // nearer things are drawn first and hide pixels early (fill rate is what runs out), while
  // copies of a mesh within a band still share one vertex array binding. Materials and
  // meshes go in the order they were made, so the picture never hangs on their addresses.
  std::sort(opaque_.begin(), opaque_.end(), [](const QueueEntry& a, const QueueEntry& b) {
    if (a.shader->id() != b.shader->id()) return a.shader->id() < b.shader->id();
    if (a.materialOrder != b.materialOrder) return a.materialOrder < b.materialOrder;
    if (a.band != b.band) return a.band < b.band;
    if (a.meshOrder != b.meshOrder) return a.meshOrder < b.meshOrder;
    return a.distance < b.distance;
  });
  // Ties keep the order given (items sit in one array); std::stable_sort would allocate.
  std::sort(transparent_.begin(), transparent_.end(), [](const QueueEntry& a, const QueueEntry& b) {
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.item < b.item;
  });
}

void Renderer::UseShader(const Shader& shader, FrameState& state) {
  if (state.shader == &shader) return;
  state.shader = &shader;
  state.material = nullptr;
  glUseProgram(shader.program());
  const StandardUniforms& standard = shader.standard();
  const LightData& light = state.light;
  glUniformMatrix4fv(standard.viewProjection, 1, GL_FALSE, glm::value_ptr(state.viewProjection));
  glm::mat4 inverse = glm::inverse(state.viewProjection);
  glUniformMatrix4fv(standard.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(standard.cameraPosition, 1, glm::value_ptr(state.camera.position));
  glm::vec3 towardsLight = -glm::normalize(light.direction);
  glUniform3fv(standard.lightDirection, 1, glm::value_ptr(towardsLight));
  glm::vec3 lightColor = light.color * light.intensity;
  glUniform3fv(standard.lightColor, 1, glm::value_ptr(lightColor));
  glUniform3fv(standard.ambient, 1, glm::value_ptr(light.ambient));
  glUniform3fv(standard.fogColor, 1, glm::value_ptr(light.fogColor));
  glUniform3f(standard.fogRange, light.fogStart, light.fogEnd, light.fog ? 1.0f : 0.0f);
}

void Renderer::ApplyMaterial(const Material& material, const Shader& shader, const PropertyBlock* globals) {
  const auto apply = [&](const MaterialProperty& property) {
    const ShaderUniform* uniform = shader.Find(property.name);
    if (uniform == nullptr) return;
    if (const float* number = std::get_if<float>(&property.value)) {
      SetUniform(*uniform, glm::vec4(*number));
    } else if (const glm::vec4* vector = std::get_if<glm::vec4>(&property.value)) {
      SetUniform(*uniform, *vector);
    }
  };
  for (const MaterialProperty& property : material.properties()) apply(property);
  if (globals != nullptr)
    for (const MaterialProperty& property : globals->properties())
      if (!material.HasProperty(property.name)) apply(property);
  BindSamplers(material, shader, globals);
  if (material.cullBackFaces) {
    glEnable(GL_CULL_FACE);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

// Every sampler gets a unit; one that neither the material nor the scene's published
// properties fill reads plain white.
void Renderer::BindSamplers(const Material& material, const Shader& shader, const PropertyBlock* globals) {
  int unit = 0;
  for (const ShaderUniform& uniform : shader.uniforms()) {
    if (uniform.type == GL_SAMPLER_2D) {
      const Texture* texture = material.GetTexture(uniform.name);
      if (texture == nullptr && globals != nullptr) texture = globals->GetTexture(uniform.name);
      (texture != nullptr ? *texture : *white_).Bind(unit);
    } else if (uniform.type == GL_SAMPLER_CUBE) {
      const CubeTexture* cube = material.GetCubeTexture(uniform.name);
      if (cube == nullptr && globals != nullptr) cube = globals->GetCubeTexture(uniform.name);
      (cube != nullptr ? *cube : *whiteCube_).Bind(unit);
    } else {
      continue;
    }
    glUniform1i(uniform.location, unit);
    ++unit;
  }
}

void Renderer::DrawQueue(const std::vector<QueueEntry>& queue, FrameState& state) {
  for (const QueueEntry& entry : queue) {
    const DrawItem& item = *entry.item;
    UseShader(*entry.shader, state);
    if (state.material != item.material) {
      state.material = item.material;
      ApplyMaterial(*item.material, *entry.shader, state.camera.shaderGlobals);
    }
    if (state.mesh != item.mesh) {
      if (!item.mesh->Bind()) {
        state.mesh = nullptr;
        continue;
      }
      state.mesh = item.mesh;
    }
    const StandardUniforms& standard = entry.shader->standard();
    glUniformMatrix4fv(standard.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(standard.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(standard.tint, 1, glm::value_ptr(item.tint));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices.size()),
                   GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(item.mesh->TriangleCount());
  }
}

void Renderer::DrawSky(const Material& sky, FrameState& state, float skyFloor) {
  const Shader* shader = ShaderFor(sky);
  if (shader == nullptr) return;
  UseShader(*shader, state);
  ApplyMaterial(sky, *shader, state.camera.shaderGlobals);
  glUniform1f(shader->Location("u_SkyFloor"), skyFloor);
  state.material = &sky;
  state.mesh = nullptr;
  // At the far plane with an equal-or-less test, the sky only fills pixels nothing covered.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVertexArray_.name());
  glDrawArrays(GL_TRIANGLES, 0, kSkyVertexCount);
  glDepthFunc(GL_LESS);
  ++stats_.drawCalls;
  stats_.triangles += kSkyVertexCount / 3;
}

void Renderer::Render(const CameraData& camera, const LightData& light,
                      std::span<const DrawItem> items) {
  stats_ = RenderStats{};
  screenSize_ = camera.viewportSize;
  glViewport(0, 0, camera.viewportSize.x, camera.viewportSize.y);
  Draw(camera, light, items);
}

void Renderer::RenderInset(const CameraData& camera, const LightData& light, std::span<const DrawItem> items) {
  const glm::ivec2 origin = camera.viewportOrigin;
  const glm::ivec2 size = camera.viewportSize;
  // Only the inset's own rectangle is cleared; the view under it stays everywhere else.
  glViewport(origin.x, origin.y, size.x, size.y);
  glScissor(origin.x, origin.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  Draw(camera, light, items);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, screenSize_.x, screenSize_.y);
}

void Renderer::Draw(const CameraData& camera, const LightData& light, std::span<const DrawItem> items) {
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  const float skyFloor = SkyFloor(camera, light);
  const glm::vec4 clear = ClearColor(camera, skyFloor);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  CollectItems(camera, light, items);
  // Fog fades into the horizon of the sky drawn behind it, so a scene that swaps its sky
  // (a race picks one at random) never shows a band of another colour at the horizon.
  LightData lit = light;
  if (FogMeetsSky(camera, light)) lit.fogColor = glm::vec3(camera.sky->GetColor("_HorizonColor"));
  FrameState state{camera, lit, ViewProjectionMatrix(camera)};
  DrawQueue(opaque_, state);
  if (camera.sky != nullptr) DrawSky(*camera.sky, state, skyFloor);
  if (!transparent_.empty()) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawQueue(transparent_, state);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
}

void Renderer::DrawSprites(std::span<const SpriteItem> sprites, SpriteBlend blend) {
  int drawCalls = sprites_->Draw(sprites, screenSize_, blend);
  stats_.drawCalls += drawCalls;
  stats_.triangles += static_cast<int>(sprites.size()) * 2;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
