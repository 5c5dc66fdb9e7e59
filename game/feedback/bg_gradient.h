// A generated gradient behind the interface: a picture blended from one colour to another
// upwards, across or diagonally over the screen, shaped by a curve. Made on start and
// again when a top-row digit 1 to 4 picks another layout.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"

enum class GradientType { None = 0, Vertical = 1, Horizontal = 2, Diagonal = 3 };

class BgGradient final : public engine::Behaviour<BgGradient> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // Fills a picture of `size` pixels, rows from the top as textures keep them.
  std::vector<std::uint8_t> Paint(glm::ivec2 size) const;
  // The picture painted for `screen`: only the way the colours change needs pixels (one row
  // across, one column upwards, one pixel for a plain colour), and the image stretches it
  // over its rect to the same picture. A phone's whole screen would be 12 MB to paint and upload.
  glm::ivec2 PictureSize(glm::ivec2 screen) const;
  // The blend at curve input `r`.
  glm::vec4 ColorAt(float r) const;

  engine::Handle<engine::UiImage> bgImage;        // receives the picture; the image on this object when created
  GradientType gradientType = GradientType::Vertical;
  glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};   // at curve value 0
  glm::vec4 endColor{0.0f, 0.0f, 0.0f, 1.0f};     // at curve value 1
  engine::AnimationCurve gradientCurve = engine::AnimationCurve::Smooth(0.0f, 0.0f, 1.0f, 1.0f);

 private:
  void Generate();

  std::shared_ptr<engine::Texture> picture;  // what bgImage shows
};
