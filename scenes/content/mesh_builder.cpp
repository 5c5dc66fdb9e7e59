/*
 * Builds flat-shaded meshes from simple solids, each broken down into quads and triangles. The
 * solids only work out corners and a rough outward direction; AddTriangle and AddQuad put these
 * through Place and Turn, drop collapsed faces, settle the winding and hand the corners to Push.
 * Everything gathers in mesh_, so Build comes last, because it moves that mesh out.
 */
#include "scenes/content/mesh_builder.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/scalar.h"
#include "scenes/content/content_random.h"
#include "scenes/content/picture.h"

namespace scenes {
namespace {

// Two unit directions at right angles to axis and to each other.
std::pair<glm::vec3, glm::vec3> Perpendiculars(glm::vec3 axis) {
  // An axis close to y crossed with y would be almost zero, which normalize cannot handle, so x
  // steps in. The choice also fixes where rim corners fall: axis +x gives +z and -y, so corner 3
  // of 12, at 90 degrees, points straight down, as the car tyres need.
  const glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 first = glm::normalize(glm::cross(axis, helper));
  // Not normalized, so the axis passed in must already have unit length.
  return {first, glm::cross(axis, first)};
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

// Corners are not shared between faces: each keeps its own face's normal, which gives the hard
// edges. The five lists must grow together.
void MeshBuilder::Push(glm::vec3 position, glm::vec3 normal, glm::vec2 uv, engine::Color colour) {
  mesh_.positions.push_back(position);
  mesh_.normals.push_back(normal);
  mesh_.uvs.push_back(uv);
  mesh_.colors.push_back(colour.ToVector4());
  // Taken after the position is added, so it is the index of this very corner.
  mesh_.indices.push_back(static_cast<std::uint32_t>(mesh_.positions.size() - 1));
}

// `facing` only picks which side is the front; the stored normal comes from the placed corners, so
// a rough direction will do.
void MeshBuilder::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 facing, engine::Color colour) {
  a = Place(a), b = Place(b), c = Place(c);
  glm::vec3 normal = glm::cross(b - a, c - a);
  const float area = glm::length(normal);
  // The length is twice the area. Legs of 0.00005 give 2.5e-9, so the triangle is dropped before
  // the division below can blow up.
  if (area < 1.0e-8f) return;
  normal /= area;
  // The renderer's front faces wind clockwise, which in this left-handed frame is the
  // side cross(b - a, c - a) points to.
  if (glm::dot(normal, Turn(facing)) < 0.0f) {
    // Swapping two corners reverses the winding, so the normal has to flip with it.
    std::swap(b, c);
    normal = -normal;
  }
  Push(a, normal, {0, 0}, colour);
  Push(b, normal, {0, 0}, colour);
  Push(c, normal, {0, 0}, colour);
}

void MeshBuilder::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 facing,
                          engine::Color colour) {
  AddQuad({a, b, c, d}, {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}, facing, colour);
}

void MeshBuilder::AddQuad(const std::array<glm::vec3, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                          glm::vec3 facing, engine::Color colour) {
  std::array<glm::vec3, 4> p;
  for (std::size_t i = 0; i < 4; ++i) p[i] = Place(corners[i]);
  // The diagonals' cross product stays sound when one edge of the quad has collapsed.
  glm::vec3 normal = glm::cross(p[2] - p[0], p[3] - p[1]);
  const float size = glm::length(normal);
  if (size < 1.0e-8f) return;
  normal /= size;
  std::array<std::size_t, 4> order = {0, 1, 2, 3};
  if (glm::dot(normal, Turn(facing)) < 0.0f) {
    // Exchanges corners 1 and 3 but keeps the 0-2 diagonal. The uvs are looked up by corner, so
    // the picture stays in place on the quad.
    order = {0, 3, 2, 1};
    normal = -normal;
  }
  for (const std::size_t corner : {order[0], order[1], order[2], order[0], order[2], order[3]}) {
    Push(p[corner], normal, uvs[corner], colour);
  }
}

// Corners 0 to 3 go round the bottom and 4 to 7 sit above them in the same order. Each face is
// turned away from the mean of the corners, so the block should be convex.
void MeshBuilder::AddBlock(const std::array<glm::vec3, 8>& c, engine::Color colour) {
  glm::vec3 centre(0.0f);
  for (const glm::vec3& corner : c) centre += corner * 0.125f;
  const auto face = [&](int a, int b, int d, int e) {
    const glm::vec3 middle = (c[a] + c[b] + c[d] + c[e]) * 0.25f;
    AddQuad(c[a], c[b], c[d], c[e], middle - centre, colour);
  };
  face(0, 4, 5, 1);  // front (-z)
  face(2, 6, 7, 3);  // back (+z)
  face(1, 5, 6, 2);  // right (+x)
  face(3, 7, 4, 0);  // left (-x)
  face(4, 7, 6, 5);  // top
  face(0, 1, 2, 3);  // bottom
}

void MeshBuilder::AddBox(glm::vec3 centre, glm::vec3 h, engine::Color colour) {
  AddTaperedBox(centre, h, 0.0f, 0.0f, 0.0f, colour);
}

// The insets narrow the top only: topInsetFront pulls in the +z edge and topInsetBack the -z edge.
// With centre z -0.3, half length 1.3 and insets 0.55 and 0.1, the base runs from -1.6 to 1.0 and
// the top from -1.5 to 0.45.
void MeshBuilder::AddTaperedBox(glm::vec3 centre, glm::vec3 h, float topInsetX, float topInsetFront,
                                float topInsetBack, engine::Color colour) {
  const float lowY = centre.y - h.y, highY = centre.y + h.y;
  const float x0 = centre.x - h.x, x1 = centre.x + h.x, z0 = centre.z - h.z, z1 = centre.z + h.z;
  AddBlock({glm::vec3(x0, lowY, z0), glm::vec3(x1, lowY, z0), glm::vec3(x1, lowY, z1), glm::vec3(x0, lowY, z1),
            glm::vec3(x0 + topInsetX, highY, z0 + topInsetBack), glm::vec3(x1 - topInsetX, highY, z0 + topInsetBack),
            glm::vec3(x1 - topInsetX, highY, z1 - topInsetFront), glm::vec3(x0 + topInsetX, highY, z1 - topInsetFront)},
           colour);
}

void MeshBuilder::AddCylinder(glm::vec3 centre, glm::vec3 axis, float radius, float halfLength, int segments,
                              engine::Color side, engine::Color caps) {
  axis = glm::normalize(axis);
  const auto [u, v] = Perpendiculars(axis);
  // Copied into the lambda: the web build's clang 14 cannot capture structured bindings.
  const auto rim = [&, u = u, v = v](int k, float end) {
    const float angle = engine::kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
    return centre + axis * (end * halfLength) + radius * (u * std::cos(angle) + v * std::sin(angle));
  };
  for (int k = 0; k < segments; ++k) {
    // Measured at mid-length to the middle of the chord, so it points straight out of this flat
    // side.
    const glm::vec3 outward = (rim(k, 0.0f) + rim(k + 1, 0.0f)) * 0.5f - centre;
    AddQuad(rim(k, -1.0f), rim(k, 1.0f), rim(k + 1, 1.0f), rim(k + 1, -1.0f), outward, side);
    AddTriangle(centre + axis * halfLength, rim(k, 1.0f), rim(k + 1, 1.0f), axis, caps);
    AddTriangle(centre - axis * halfLength, rim(k, -1.0f), rim(k + 1, -1.0f), -axis, caps);
  }
}

void MeshBuilder::AddCone(glm::vec3 base, glm::vec3 axis, float radius, float height, int segments,
                          engine::Color colour) {
  axis = glm::normalize(axis);
  const auto [u, v] = Perpendiculars(axis);
  const glm::vec3 tip = base + axis * height;
  // Copied into the lambda: the web build's clang 14 cannot capture structured bindings.
  const auto rim = [&, u = u, v = v](int k) {
    const float angle = engine::kTwoPi * static_cast<float>(k) / static_cast<float>(segments);
    return base + radius * (u * std::cos(angle) + v * std::sin(angle));
  };
  for (int k = 0; k < segments; ++k) {
    // The last term tilts the direction up by the slope: radius 1 and height 2 give about 1
    // outward and 0.5 along the axis. The height must not be zero.
    const glm::vec3 outward = (rim(k) + rim(k + 1)) * 0.5f - base + axis * (radius * radius / height);
    AddTriangle(tip, rim(k), rim(k + 1), outward, colour);
    AddTriangle(base, rim(k), rim(k + 1), -axis, colour);
  }
}

// Draws 21 bumps and then 28 shades from the caller's generator, so changing the ring counts or
// draw order also alters whatever is drawn from it afterwards.
void MeshBuilder::AddRock(glm::vec3 centre, glm::vec3 radii, ContentRandom& random, engine::Color colour) {
  constexpr int kAround = 7, kRings = 4;
  std::vector<glm::vec3> points;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float polar = 3.14159265f * static_cast<float>(ring) / kRings;
    for (int k = 0; k < kAround; ++k) {
      const float angle = engine::kTwoPi * (static_cast<float>(k) + 0.5f * static_cast<float>(ring % 2)) / kAround;
      // The poles stay unbumped so that each ring's seven points meet at one spot; random bumps
      // would pull them apart into spikes.
      const float bump = ring == 0 || ring == kRings ? 1.0f : random.Range(0.8f, 1.15f);
      const glm::vec3 unit(std::sin(polar) * std::cos(angle), std::cos(polar), std::sin(polar) * std::sin(angle));
      points.push_back(centre + unit * radii * bump);
    }
  }
  const auto at = [&](int ring, int k) { return points[static_cast<std::size_t>(ring * kAround + (k % kAround))]; };
  for (int ring = 0; ring < kRings; ++ring) {
    for (int k = 0; k < kAround; ++k) {
      const glm::vec3 a = at(ring, k), b = at(ring, k + 1), c = at(ring + 1, k), d = at(ring + 1, k + 1);
      const float shade = 0.9f + 0.2f * random.Unit();
      // In the top ring a and b coincide, so AddTriangle drops this one and only the second
      // triangle remains.
      AddTriangle(a, b, c, (a + b + c) / 3.0f - centre, Scale(colour, shade));
      AddTriangle(b, d, c, (b + c + d) / 3.0f - centre, Scale(colour, shade * 0.95f));
    }
  }
}

engine::Mesh MeshBuilder::Build() {
  // Grown a corner at a time, the lists would keep up to twice the room they need for as
  // long as the mesh lives.
  mesh_.positions.shrink_to_fit();
  mesh_.normals.shrink_to_fit();
  mesh_.uvs.shrink_to_fit();
  mesh_.colors.shrink_to_fit();
  mesh_.indices.shrink_to_fit();
  mesh_.MarkDirty();
  // mesh_ is a member, so without std::move the lists would be copied. Afterwards the builder no
  // longer holds a usable mesh.
  return std::move(mesh_);
}

// A point is scaled first, then turned, then moved, so the position itself is not scaled: x = 1 at
// scale 2 and position 5 lands on 7, not 12. A yaw of 90 turns +z to +x.
glm::mat4 Placement(glm::vec3 position, float yawDegrees, float scale) {
  glm::mat4 transform = glm::translate(glm::mat4(1.0f), position);
  transform = glm::rotate(transform, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::scale(transform, glm::vec3(scale));
}

}  // namespace scenes
