/*
 * Pairs each new GL name with the call that deletes its kind, so a GlObject can be released
 * without knowing what it holds. A context must be current both when a name is made and when it is
 * deleted.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

namespace engine {

GlObject MakeGlBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return {name, [](unsigned int n) { glDeleteBuffers(1, &n); }};
}

// Vertex arrays, like framebuffers, are not shared between contexts, so delete them with their own
// context current.
GlObject MakeGlVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return {name, [](unsigned int n) { glDeleteVertexArrays(1, &n); }};
}

GlObject MakeGlTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return {name, [](unsigned int n) { glDeleteTextures(1, &n); }};
}

GlObject MakeGlFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  return {name, [](unsigned int n) { glDeleteFramebuffers(1, &n); }};
}

GlObject MakeGlRenderbuffer() {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  return {name, [](unsigned int n) { glDeleteRenderbuffers(1, &n); }};
}

GlObject MakeGlProgram() {
  return {glCreateProgram(), [](unsigned int n) { glDeleteProgram(n); }};
}

GlObject MakeGlShader(unsigned int type) {
  return {glCreateShader(type), [](unsigned int n) { glDeleteShader(n); }};
}

}  // namespace engine
