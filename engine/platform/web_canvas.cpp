/*
 * Sizes the page's canvas and opens a WebGL2 context on it. FitCanvas sets the drawing buffer from
 * the element's CSS size and the device pixel ratio. The context asks the page for the buffer's
 * size each time, so it follows a later refit without being told.
 */
#include "engine/platform/web_canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

namespace engine {
namespace {

// Owns the handle: destroying this object destroys the browser's context too. The selector is kept
// as a copy for Size to look the canvas up.
class WebGlContext final : public GlContext {
 public:
  WebGlContext(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle, std::string selector)
      : handle_(handle), selector_(std::move(selector)) {}
  ~WebGlContext() override { emscripten_webgl_destroy_context(handle_); }

  void MakeCurrent() override {
    emscripten_webgl_make_context_current(handle_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // The browser shows the frame when the animation callback returns.
  void Present() override {}
  glm::ivec2 Size() const override {
    glm::ivec2 size(0);
    emscripten_get_canvas_element_size(selector_.c_str(), &size.x, &size.y);
    return size;
  }
  const char* BackendName() const override { return "webgl2"; }

 private:
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle_;
  std::string selector_;
};

}  // namespace

CanvasSize FitCanvas(const char* selector) {
  CanvasSize size;
  double width = 1.0, height = 1.0;
  emscripten_get_element_css_size(selector, &width, &height);
  // At least 1 on each side, as WebInput divides by this size to turn touches into pixels.
  size.css = glm::vec2(std::max(width, 1.0), std::max(height, 1.0));
  // A ratio below 1, as on a zoomed-out page, counts as 1. For example, 411.4 CSS pixels at a
  // ratio of 2.625 round to 1080.
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  size.pixels = glm::ivec2(static_cast<int>(std::lround(size.css.x * ratio)),
                           static_cast<int>(std::lround(size.css.y * ratio)));
  int currentWidth = 0, currentHeight = 0;
  emscripten_get_canvas_element_size(selector, &currentWidth, &currentHeight);
  // Setting the size clears the drawing buffer, so it is only set when it changes.
  if (currentWidth != size.pixels.x || currentHeight != size.pixels.y)
    emscripten_set_canvas_element_size(selector, size.pixels.x, size.pixels.y);
  return size;
}

GlContextResult CreateWebGlContext(const char* selector) {
  EmscriptenWebGLContextAttributes attributes;
  // Fills in the defaults, so it has to come before the settings below.
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;  // as the desktop window: the phone's pixels are small enough
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(selector, &attributes);
  // Zero and negative handles both mean failure.
  if (handle <= 0) return {nullptr, "This browser cannot show the game: it has no WebGL2"};
  auto context = std::make_unique<WebGlContext>(handle, selector);
  // Made current before it is returned, so the caller can issue GL calls at once.
  context->MakeCurrent();
  return {std::move(context), {}};
}

}  // namespace engine
