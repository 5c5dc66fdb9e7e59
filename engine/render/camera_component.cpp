/*
 * Keeps enabled cameras in a list per world, picks the main one from it, and passes a camera's
 * settings to the projection functions as CameraData. The matrices for placing points are kept in
 * the world's state and reused while the view stays the same. The screen point methods flip y and
 * leave the work to the pixel methods.
 */
#include "engine/render/camera_component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"

namespace engine {

void Camera::OnEnable() { EnabledList<Camera>::Of(gameObject()->world()).Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Of(gameObject()->world()).Remove(this); }

Camera* Camera::main() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  Camera* best = nullptr;
  for (Camera* camera : EnabledList<Camera>::Of(*world).items()) {
    // Comes before the tag test, so even an inset tagged "MainCamera" is passed over.
    if (camera->IsInset()) continue;
    if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    // The strict comparison leaves a tie with the camera listed first.
    if (best == nullptr || camera->depth < best->depth) best = camera;
  }
  return best;
}

glm::ivec4 Camera::PixelRect(glm::ivec2 targetSize) const {
  const glm::vec2 size(targetSize);
  const glm::vec2 low = glm::clamp(glm::vec2(rect.x, rect.y), 0.0f, 1.0f) * size;
  const glm::vec2 high = glm::clamp(glm::vec2(rect.x + rect.z, rect.y + rect.w), 0.0f, 1.0f) * size;
  const glm::ivec2 corner(glm::round(low));
  // The size is taken between rounded corners, so neighbouring rects share an edge: halves of a
  // 721 pixel width meet at 361 and get 361 and 360 pixels. A negative size becomes 0.
  return {corner, glm::max(glm::ivec2(glm::round(high)) - corner, glm::ivec2(0))};
}

// The sky, shader globals, ground and viewport origin keep their CameraData defaults, so a caller
// that needs them must set them on the result.
CameraData Camera::Data(glm::ivec2 viewportSize) const {
  CameraData data;
  data.position = transform().position();
  data.rotation = transform().rotation();
  data.fieldOfView = fieldOfView;
  data.nearClip = nearClipPlane;
  data.farClip = farClipPlane;
  data.clearColor = backgroundColor;
  data.viewportSize = viewportSize;
  return data;
}

namespace {

// Must compare each field that ViewMatrix and ProjectionMatrix read; one left out would let a
// stale projection be reused.
bool SameView(const CameraData& a, const CameraData& b) {
  return a.position == b.position && a.rotation == b.rotation && a.fieldOfView == b.fieldOfView &&
         a.nearClip == b.nearClip && a.farClip == b.farClip && a.viewportSize == b.viewportSize;
}

// A race has a name tag over every rival, each asking every frame where its car is on the
// screen: the matrices are worked out again only when the view or the screen changed. They
// depend on nothing else, so one kept answer serves any camera of the world.
struct KeptProjection {
  CameraData from;
  // Built from `from`, which must stay declared above it. The pair matches from the start, so no
  // "empty" flag is needed.
  Projection projection = ProjectionOf(from);
};

const Projection& ProjectionFor(World& world, const CameraData& data) {
  KeptProjection& kept = world.State<KeptProjection>();
  if (!SameView(data, kept.from)) {
    kept.projection = ProjectionOf(data);
    kept.from = data;
  }
  return kept.projection;
}

}  // namespace

glm::vec3 Camera::WorldToPixel(glm::vec3 world) const {
  return engine::WorldToScreenPoint(ProjectionFor(gameObject()->world(), Data(Screen::size())), world);
}

Ray Camera::PixelToRay(glm::vec2 pixel) const { return engine::ScreenPointToRay(Data(Screen::size()), pixel); }

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 pixel = WorldToPixel(world);
  return {pixel.x, static_cast<float>(Screen::height()) - pixel.y, pixel.z};
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  return PixelToRay({screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y});
}

}  // namespace engine
