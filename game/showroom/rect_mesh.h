// A flat bar in its object's local x-z plane: width across x, length along z. Where the pivot
// sits on each side decides which way the bar grows when its length is tweened.
#pragma once

#include "engine/tween/tween.h"
#include "game/showroom/primitive_base.h"

class RectMesh final : public engine::Behaviour<RectMesh, PrimitiveBase> {
 public:
  // The pivot at the low end of the side (Left), its middle, or its high end (Right).
  enum class PivotAlign { Left = 0, Center = 1, Right = 2 };

  float m_Width = 0.0f;                      // extent along x
  float m_Length = 0.0f;                     // extent along z
  PivotAlign widthAlign = PivotAlign::Center;
  PivotAlign lengthAlign = PivotAlign::Center;

  float length() const { return m_Length; }
  // Stores the length and rebuilds the bar.
  void length(float value);

  // Tweens the length to `endValue` over `duration` after `delay` seconds, rebuilding the bar
  // every step.
  engine::Tween DoLength(float endValue, float duration, float delay);

 protected:
  void InitMesh() override;
  void UpdateShape() override;
};
