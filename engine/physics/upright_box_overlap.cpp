// The yes-or-no box test for boxes turned about the vertical only, as cars, barriers and
// props nearly always are. Their axes hold exact zeros and ones (x and z have no height,
// y is straight up), so most cosines between the two boxes are exactly 0 or 1. This is
// the general separating-axis test with every term those zeros cancel left out and every
// remaining term summed in the same order, so it gives the very same answer, bit for bit,
// for about half the arithmetic.
#include "engine/physics/contacts.h"

#include <cmath>

namespace engine {

namespace {

// Written as the general test's skip rule, so that it reads a NaN the same way.
bool NotParallel(float cosine) { return !(1.0f - cosine * cosine < 1e-6f); }

}  // namespace

bool UprightBoxesOverlap(const WorldShape& first, const WorldShape& second) {
  const glm::vec3 between = second.center - first.center;
  const glm::vec3& a0 = first.axes[0];
  const glm::vec3& a2 = first.axes[2];
  const glm::vec3& b0 = second.axes[0];
  const glm::vec3& b2 = second.axes[2];
  const glm::vec3& ha = first.halfExtents;
  const glm::vec3& hb = second.halfExtents;
  // The offset in the first box's frame and the cosines rIJ between its axis I and the
  // second's axis J that are not exactly 0 or 1; sIJ = |rIJ|.
  const float t0 = between.x * a0.x + between.z * a0.z;
  const float t1 = between.y;
  const float t2 = between.x * a2.x + between.z * a2.z;
  const float r00 = a0.x * b0.x + a0.z * b0.z;
  const float r02 = a0.x * b2.x + a0.z * b2.z;
  const float r20 = a2.x * b0.x + a2.z * b0.z;
  const float r22 = a2.x * b2.x + a2.z * b2.z;
  const float s00 = std::abs(r00);
  const float s02 = std::abs(r02);
  const float s20 = std::abs(r20);
  const float s22 = std::abs(r22);
  // Face axes of the first box, then of the second (whose y face is the first's).
  if (std::abs(t0) > ha.x + hb.x * s00 + hb.z * s02) return false;
  if (std::abs(t1) > ha.y + hb.y) return false;
  if (std::abs(t2) > ha.z + hb.x * s20 + hb.z * s22) return false;
  if (std::abs(t0 * r00 + t2 * r20) > hb.x + ha.x * s00 + ha.z * s20) return false;
  if (std::abs(t0 * r02 + t2 * r22) > hb.z + ha.x * s02 + ha.z * s22) return false;
  // Edge pairs that are not parallel; the ones crossing a vertical edge lie flat.
  if (std::abs(t2) > ha.z + hb.z * s00 + hb.x * s02) return false;
  if (std::abs(t0 * r20 - t2 * r00) > ha.z * s00 + ha.x * s20 + hb.z) return false;
  if (std::abs(t0 * r22 - t2 * r02) > ha.z * s02 + ha.x * s22 + hb.x) return false;
  if (std::abs(t0) > ha.x + hb.z * s20 + hb.x * s22) return false;
  // The four that pair two flat edges are vertical axes; nearly parallel edges are skipped.
  if (NotParallel(r00) && std::abs(t1 * r20) > ha.y * s20 + hb.y * s02) return false;
  if (NotParallel(r02) && std::abs(t1 * r22) > ha.y * s22 + hb.y * s00) return false;
  if (NotParallel(r20) && std::abs(t1 * r00) > ha.y * s00 + hb.y * s22) return false;
  if (NotParallel(r22) && std::abs(t1 * r02) > ha.y * s02 + hb.y * s20) return false;
  return true;
}

}  // namespace engine
