// Owns one GL object name and deletes it with the right call when it goes away.
// GL objects belong to the context that was current when they were made.
#pragma once

#include <utility>

namespace engine {

using GlDeleter = void (*)(unsigned int name);

class GlObject {
 public:
  GlObject() = default;
  GlObject(unsigned int name, GlDeleter deleter) : name_(name), deleter_(deleter) {}
  ~GlObject() { Reset(); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  GlObject(GlObject&& other) noexcept
      : name_(std::exchange(other.name_, 0u)), deleter_(other.deleter_) {}
  GlObject& operator=(GlObject&& other) noexcept {
    if (this != &other) {
      Reset();
      name_ = std::exchange(other.name_, 0u);
      deleter_ = other.deleter_;
    }
    return *this;
  }

  unsigned int name() const { return name_; }
  explicit operator bool() const { return name_ != 0; }
  void Reset() {
    if (name_ != 0 && deleter_ != nullptr) deleter_(name_);
    name_ = 0;
  }

 private:
  unsigned int name_ = 0;
  GlDeleter deleter_ = nullptr;
};

// Makers for the kinds the renderer uses; each returns an empty object on failure.
GlObject MakeGlBuffer();
GlObject MakeGlVertexArray();
GlObject MakeGlTexture();
GlObject MakeGlFramebuffer();
GlObject MakeGlRenderbuffer();
GlObject MakeGlProgram();
GlObject MakeGlShader(unsigned int type);

}  // namespace engine
