/*
 * Builds a framebuffer from colour and depth renderbuffers, and checks which GL ES version the
 * current context reports. Failures come back as text, with an empty string meaning success.
 */
#include "engine/render/offscreen_target.h"

#include <cstring>

#include <GLES3/gl3.h>

namespace engine {

std::string OffscreenTarget::Create(int width, int height) {
  if (width <= 0 || height <= 0) return "the offscreen size must be positive";
  framebuffer_ = MakeGlFramebuffer();
  color_ = MakeGlRenderbuffer();
  depth_ = MakeGlRenderbuffer();
  glBindRenderbuffer(GL_RENDERBUFFER, color_.name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  // The attach calls and the status check act on the bound framebuffer. It stays bound when Create
  // returns, so drawing goes there until another is bound.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    return "the offscreen framebuffer is incomplete";
  }
  return {};
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name()); }

std::string CheckGlesVersion() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (version == nullptr) return "the context reports no version";
  // Stays 0, and so fails the check below, when the prefix is absent. For "OpenGL ES 3.2" the
  // character at index 10 is '3', giving 3.
  int major = 0;
  // The string reads "OpenGL ES N.M ..." on every GL ES implementation.
  if (std::strncmp(version, "OpenGL ES ", 10) == 0) major = version[10] - '0';
  if (major < 3) return std::string("the context is ") + version + ", not OpenGL ES 3.0";
  return {};
}

}  // namespace engine
