// Moved box colliders placed four at a time: each lane does the arithmetic PlaceShapeWithBounds
// does for one box, in the same order, so the placed boxes and their bounds come out the same
// bit for bit, and with them every contact and ray of a race. A race moves hundreds of car
// boxes a frame; one at a time, each waits on its own square root and division.
#include "engine/physics/shape.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));

Float4 Select(Int4 mask, Float4 yes, Float4 no) { return mask ? yes : no; }
// glm's abs, sign of zero included: a negative zero stays negative.
Float4 Abs(Float4 v) { return Select(v >= 0.0f, v, -v); }
// std::fabs: the sign bit cleared, as the bounds of one box have it.
Float4 Magnitude(Float4 v) { return reinterpret_cast<Float4>(reinterpret_cast<Int4>(v) & 0x7fffffff); }

// Three axes, four lanes.
struct Wide3 {
  Float4 x, y, z;
};

// Values laid out lane by lane in memory, loaded into and stored from the lanes whole: moving
// single lanes in and out of the vectors costs more than the arithmetic saves.
struct Rows {
  alignas(16) float row[18][4];
  Float4 Load(int first) const {
    Float4 lanes;
    std::memcpy(&lanes, row[first], sizeof lanes);
    return lanes;
  }
  Wide3 Load3(int first) const { return {Load(first), Load(first + 1), Load(first + 2)}; }
  void Put(int first, std::size_t lane, glm::vec3 value) {
    for (int axis = 0; axis < 3; ++axis) row[first + axis][lane] = value[axis];
  }
  void Store(int first, const Wide3& wide) {
    std::memcpy(row[first], &wide.x, sizeof wide.x);
    std::memcpy(row[first + 1], &wide.y, sizeof wide.y);
    std::memcpy(row[first + 2], &wide.z, sizeof wide.z);
  }
  glm::vec3 Get(int first, std::size_t lane) const {
    return {row[first][lane], row[first + 1][lane], row[first + 2][lane]};
  }
};

Wide3 Cross(const Wide3& a, const Wide3& b) {
  return {a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y};
}

// The four boxes' inputs, one lane each.
struct Lanes {
  Wide3 position, scale, center, size;
  Float4 qx, qy, qz, qw;
};

Lanes Gather(const BoxPlacement* boxes, std::size_t count) {
  enum { kPosition = 0, kScale = 3, kCentre = 6, kSize = 9, kRotation = 12 };
  Rows in;
  for (std::size_t lane = 0; lane < 4; ++lane) {
    // Short of four, the last box fills the empty lanes; their results are not written.
    const BoxPlacement& box = boxes[lane < count ? lane : count - 1];
    const Pose& pose = *box.pose;
    in.Put(kPosition, lane, pose.position);
    in.Put(kScale, lane, pose.scale);
    in.Put(kCentre, lane, box.shape->center);
    in.Put(kSize, lane, box.shape->size);
    in.row[kRotation][lane] = pose.rotation.x;
    in.row[kRotation + 1][lane] = pose.rotation.y;
    in.row[kRotation + 2][lane] = pose.rotation.z;
    in.row[kRotation + 3][lane] = pose.rotation.w;
  }
  return {in.Load3(kPosition), in.Load3(kScale), in.Load3(kCentre), in.Load3(kSize),
          in.Load(kRotation), in.Load(kRotation + 1), in.Load(kRotation + 2), in.Load(kRotation + 3)};
}

// pose.position + pose.rotation * (pose.scale * shape.center), or the position alone for a
// box centred on its object, as glm turns a vector by a quaternion.
Wide3 PlacedCentres(const Lanes& in) {
  const Wide3 v{in.scale.x * in.center.x, in.scale.y * in.center.y, in.scale.z * in.center.z};
  const Wide3 q{in.qx, in.qy, in.qz};
  const Wide3 uv = Cross(q, v);
  const Wide3 uuv = Cross(q, uv);
  const Int4 centred = (in.center.x == 0.0f) & (in.center.y == 0.0f) & (in.center.z == 0.0f);
  const Float4 two = Float4{} + 2.0f;
  return {Select(centred, in.position.x, in.position.x + (v.x + (uv.x * in.qw + uuv.x) * two)),
          Select(centred, in.position.y, in.position.y + (v.y + (uv.y * in.qw + uuv.y) * two)),
          Select(centred, in.position.z, in.position.z + (v.z + (uv.z * in.qw + uuv.z) * two))};
}

// The rotation matrix of the normalised rotation, columns as glm's mat3_cast writes them.
struct Axes {
  Wide3 column[3];
};

Axes RotationAxes(const Lanes& in) {
  const Float4 dot = (in.qw * in.qw + in.qx * in.qx) + (in.qy * in.qy + in.qz * in.qz);
  Float4 length;
  for (int lane = 0; lane < 4; ++lane) length[lane] = std::sqrt(dot[lane]);
  // A rotation of no length turns nothing, as glm has it; a lane of it may divide by zero.
  const Int4 none = length <= 0.0f;
  const Float4 inverse = (Float4{} + 1.0f) / length;
  const Float4 w = Select(none, Float4{} + 1.0f, in.qw * inverse);
  const Float4 x = Select(none, Float4{}, in.qx * inverse);
  const Float4 y = Select(none, Float4{}, in.qy * inverse);
  const Float4 z = Select(none, Float4{}, in.qz * inverse);
  const Float4 one = Float4{} + 1.0f;
  const Float4 two = Float4{} + 2.0f;
  const Float4 xx = x * x, yy = y * y, zz = z * z, xz = x * z, xy = x * y, yz = y * z;
  const Float4 wx = w * x, wy = w * y, wz = w * z;
  Axes axes;
  axes.column[0] = {one - two * (yy + zz), two * (xy + wz), two * (xz - wy)};
  axes.column[1] = {two * (xy - wz), one - two * (xx + zz), two * (yz + wx)};
  axes.column[2] = {two * (xz + wy), two * (yz - wx), one - two * (xx + yy)};
  return axes;
}

void Scatter(const BoxPlacement* boxes, std::size_t count, const Wide3& centre, const Axes& axes, const Wide3& half,
             const Wide3& extent) {
  enum { kCentre = 0, kAxes = 3, kHalf = 12, kExtent = 15 };
  Rows out;
  out.Store(kCentre, centre);
  for (int column = 0; column < 3; ++column) out.Store(kAxes + 3 * column, axes.column[column]);
  out.Store(kHalf, half);
  out.Store(kExtent, extent);
  for (std::size_t lane = 0; lane < count; ++lane) {
    WorldShape& shape = *boxes[lane].world;
    shape.type = ShapeType::Box;
    shape.center = out.Get(kCentre, lane);
    for (int column = 0; column < 3; ++column) shape.axes[column] = out.Get(kAxes + 3 * column, lane);
    shape.halfExtents = out.Get(kHalf, lane);
    shape.radius = 0.0f;
    shape.segmentStart = glm::vec3(0.0f);
    shape.segmentEnd = glm::vec3(0.0f);
    shape.mesh = nullptr;
    const glm::vec3 reach = out.Get(kExtent, lane);
    *boxes[lane].bounds = Aabb{shape.center - reach, shape.center + reach};
  }
}

void PlaceFour(const BoxPlacement* boxes, std::size_t count) {
  const Lanes in = Gather(boxes, count);
  const Wide3 centre = PlacedCentres(in);
  const Axes axes = RotationAxes(in);
  const Float4 halfSize = Float4{} + 0.5f;
  const Wide3 half{Abs(halfSize * in.size.x * Abs(in.scale.x)), Abs(halfSize * in.size.y * Abs(in.scale.y)),
                  Abs(halfSize * in.size.z * Abs(in.scale.z))};
  const Wide3* a = axes.column;
  const Wide3 extent{Magnitude(a[0].x) * half.x + Magnitude(a[1].x) * half.y + Magnitude(a[2].x) * half.z,
                    Magnitude(a[0].y) * half.x + Magnitude(a[1].y) * half.y + Magnitude(a[2].y) * half.z,
                    Magnitude(a[0].z) * half.x + Magnitude(a[1].z) * half.y + Magnitude(a[2].z) * half.z};
  Scatter(boxes, count, centre, axes, half, extent);
}

}  // namespace

void PlaceBoxesWithBounds(const BoxPlacement* boxes, std::size_t count) {
  for (std::size_t first = 0; first < count; first += 4) PlaceFour(boxes + first, count - first < 4 ? count - first : 4);
}

}  // namespace engine
