// A colour + depth framebuffer object of an exact size, used by every offscreen context.
#pragma once

#include <string>

#include "engine/render/gl_object.h"

namespace engine {

class OffscreenTarget {
 public:
  // Needs a current context; an empty string on success, else what went wrong.
  std::string Create(int width, int height);
  void Bind() const;

 private:
  GlObject framebuffer_;
  GlObject color_;
  GlObject depth_;
};

// Empty when the current context is GL ES 3.0 or later, else what it is instead.
std::string CheckGlesVersion();

}  // namespace engine
