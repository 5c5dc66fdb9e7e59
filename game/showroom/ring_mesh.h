// A flat arc of a ring in its object's local x-z plane, centred on the pivot: a band of
// `segment` quads round the arc. Angles run from +x towards +z, in degrees; tweening the end
// angle sweeps the arc open or closed.
#pragma once

#include "engine/tween/tween.h"
#include "game/showroom/primitive_base.h"

class RingMesh final : public engine::Behaviour<RingMesh, PrimitiveBase> {
 public:
  int segment = 1;            // quads along the arc; fewer than one builds one
  float ringWidth = 0.0f;     // radial width of the band
  float _ringRadius = 0.0f;   // radius of the band's centre line
  float _angleBegin = 0.0f;   // degrees
  float _angleEnd = 0.0f;     // degrees; below the begin angle the arc runs the other way

  float AngleBegin() const { return _angleBegin; }
  float AngleEnd() const { return _angleEnd; }
  // Each stores its angle and rebuilds the arc.
  void AngleBegin(float degrees);
  void AngleEnd(float degrees);

  // Tweens the end angle to `endValue` over `duration` after `delay` seconds, rebuilding the
  // arc every step.
  engine::Tween DoEndAngle(float endValue, float duration, float delay);

 protected:
  void InitMesh() override;
  void UpdateShape() override;

 private:
  int builtSegments_ = 0;  // the quads the triangles and uvs were made for
};
