/*
 * Each frame, Draw walks the enabled flares, tests each one in front of the camera with a
 * one-point occlusion query, and collects tinted copies of one glow texture to draw additively in
 * a single call. Seen reads an earlier answer and lets Ask pose the next question. The query, last
 * answer and fade level live on the flare, so they carry over between frames, while the sprite
 * list is rebuilt each time.
 */
#include "engine/render/flare_pass.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/render/lens_flare.h"

namespace engine {
namespace {

constexpr int kGlowSize = 64;

// The position comes from a uniform, so the draw needs no vertex attributes and an empty vertex
// array is enough.
constexpr const char* kPointVertex = R"(#version 300 es
uniform vec4 u_Clip;
void main() {
  gl_Position = u_Clip;
  gl_PointSize = 1.0;
}
)";

constexpr const char* kPointFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// White, with an alpha that falls from a hot core to nothing at the rim.
std::unique_ptr<Texture> MakeGlow() {
  std::vector<std::uint8_t> pixels;
  pixels.reserve(kGlowSize * kGlowSize * 4);
  for (int y = 0; y < kGlowSize; ++y)
    for (int x = 0; x < kGlowSize; ++x) {
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / (kGlowSize * 0.5f) - 1.0f;
      // Corners lie further out than 1, where the cube below would turn negative, so they are held
      // at the rim.
      const float r = std::min(glm::length(p), 1.0f);
      // The weights add up to 1, so alpha cannot pass 255. The second term matters only near the
      // middle: at r 0.5 it is almost nothing and the first gives 0.094, stored as 24.
      const float alpha = 0.75f * std::pow(1.0f - r, 3.0f) + 0.25f * std::exp(-r * r * 60.0f);
      pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
    }
  TextureOptions options;
  options.wrap = TextureWrap::Clamp;
  return std::make_unique<Texture>(kGlowSize, kGlowSize, std::move(pixels), options);
}

GlObject MakeQuery() {
  GLuint name = 0;
  glGenQueries(1, &name);
  return {name, [](unsigned int n) { glDeleteQueries(1, &n); }};
}

}  // namespace

std::unique_ptr<FlarePass> FlarePass::Create() {
  // The constructor is private, so std::make_unique could not reach it.
  std::unique_ptr<FlarePass> pass(new FlarePass());
  pass->point_ = Shader::Compile("FlareProbe", kPointVertex, kPointFragment);
  if (!pass->point_) return nullptr;
  pass->emptyVertexArray_ = MakeGlVertexArray();
  pass->glow_ = MakeGlow();
  return pass;
}

void FlarePass::Ask(LensFlare& flare, const CameraData& camera, const glm::mat4& viewProjection) {
  FlareOcclusion& state = flare.occlusion;
  if (!state.query) state.query = MakeQuery();
  // The probe stands a little in front of the centre, so the lamp's own glass round a flare
  // does not hide it.
  const glm::vec3 centre = flare.transform().position();
  const glm::vec3 toCamera = camera.position - centre;
  const float length = glm::length(toCamera);
  // The shift is at most half the way to the camera, so the probe cannot pass it: at distance 10 a
  // clearance of 0.2 moves it 0.2, at distance 0.2 only 0.1.
  const glm::vec3 probe = length > 0.0f ? centre + toCamera * (std::min(flare.clearance, length * 0.5f) / length) : centre;
  // Sets the uniform on the program in use, so Draw must have made the probe's current. A point
  // outside the view is clipped, passes no samples and counts as hidden.
  glUniform4fv(point_->Location("u_Clip"), 1, glm::value_ptr(viewProjection * glm::vec4(probe, 1.0f)));
  glBeginQuery(GL_ANY_SAMPLES_PASSED, state.query.name());
  glDrawArrays(GL_POINTS, 0, 1);
  glEndQuery(GL_ANY_SAMPLES_PASSED);
  state.waiting = true;
}

bool FlarePass::Seen(LensFlare& flare, const CameraData& camera, const glm::mat4& viewProjection) {
  FlareOcclusion& state = flare.occlusion;
  // The answer to last frame's question is read now, so the GPU is never waited for; only a
  // flare's very first answer is waited for, so it starts as it should look.
  const bool first = state.visibility < 0.0f;
  if (state.waiting) {
    GLuint ready = GL_FALSE;
    glGetQueryObjectuiv(state.query.name(), GL_QUERY_RESULT_AVAILABLE, &ready);
    if (ready == GL_TRUE) {
      GLuint passed = 0;
      glGetQueryObjectuiv(state.query.name(), GL_QUERY_RESULT, &passed);
      state.seen = passed != 0;
      state.waiting = false;
    }
  }
  // While an answer is pending no new query starts, since that would discard it; the last known
  // answer stands.
  if (!state.waiting) Ask(flare, camera, viewProjection);
  if (first) {
    GLuint passed = 0;
    // Asking for the result without checking that it is available blocks until the GPU has it.
    glGetQueryObjectuiv(state.query.name(), GL_QUERY_RESULT, &passed);
    state.seen = passed != 0;
    state.waiting = false;
  }
  return state.seen;
}

void FlarePass::AddSprites(const LensFlare& flare, glm::vec2 centre, glm::vec2 screen) {
  const float strength = std::clamp(flare.brightness, 0.0f, 1.0f) * flare.visibility();
  if (strength <= 0.0f) return;
  // Brightness above 1 widens the glow but adds no opacity, as strength is clamped.
  const float width = flare.size * screen.y * std::max(flare.brightness, 0.0f);
  const glm::vec4 colour{glm::vec3(flare.color), flare.color.a * strength};
  SpriteItem glow{glow_.get(), centre, glm::vec2(width), glm::vec2(0.5f)};
  glow.color = colour;
  sprites_.push_back(glow);
  SpriteItem streak = glow;
  streak.size = {width * 2.8f, width * 0.1f};
  streak.color.a *= 0.6f;
  sprites_.push_back(streak);
  // Ghosts lie on the line from the flare through the screen's middle, past the middle.
  const glm::vec2 middle = screen * 0.5f;
  // With the middle at x 960 and the flare at 1160, the ghosts fall at 860 and 720.
  for (float along : {0.5f, 1.2f}) {
    SpriteItem ghost = glow;
    ghost.position = middle + (middle - centre) * along;
    ghost.size = glm::vec2(width * (along < 1.0f ? 0.3f : 0.5f));
    ghost.color.a *= 0.15f;
    sprites_.push_back(ghost);
  }
}

void FlarePass::Draw(const CameraData& camera, World& world, float seconds, Renderer& renderer) {
  sprites_.clear();
  const glm::mat4 viewProjection = ViewProjectionMatrix(camera);
  const glm::vec2 screen(camera.viewportSize);
  bool probing = false;
  for (LensFlare* flare : EnabledList<LensFlare>::Of(world).items()) {
    if (!flare->isActiveAndEnabled()) continue;
    if (!probing) {
      // Probes test against the scene's depth but leave no mark on the picture.
      glUseProgram(point_->program());
      glBindVertexArray(emptyVertexArray_.name());
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LESS);
      glDepthMask(GL_FALSE);
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      probing = true;
    }
    const glm::vec3 onScreen = WorldToScreenPoint(camera, flare->transform().position());
    const bool inFront = onScreen.z > camera.nearClip;
    // A flare behind the near plane is not probed; it counts as hidden, and its level still falls
    // while it adds no sprites.
    const bool seen = inFront && Seen(*flare, camera, viewProjection);
    FlareOcclusion& state = flare->occlusion;
    const float target = seen ? 1.0f : 0.0f;
    const float step = flare->fadeSpeed * seconds;
    // A negative level means none is set yet, so it jumps straight to the target. Later it moves
    // by at most one step: with fadeSpeed 4 and 0.05 seconds, 0.5 becomes 0.7, and 0.9 stops at 1.
    state.visibility = state.visibility < 0.0f ? target : std::clamp(target, state.visibility - step, state.visibility + step);
    if (inFront) AddSprites(*flare, glm::vec2(onScreen), screen);
  }
  if (!probing) return;
  // The masks must be opened again before the sprites, or no colour would reach the picture.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  renderer.DrawSprites(sprites_, SpriteBlend::Add);
}

}  // namespace engine
