#include "game/feedback/bg_gradient.h"

#include <algorithm>
#include <array>

#include "engine/input/input_system.h"
#include "engine/math/scalar.h"
#include "engine/render/screen.h"

namespace {

constexpr const char* kLayoutKeys[] = {"1", "2", "3", "4"};

using Texel = std::array<std::uint8_t, 4>;

Texel ToTexel(glm::vec4 color) {
  Texel texel;
  for (int channel = 0; channel < 4; ++channel)
    texel[channel] = static_cast<std::uint8_t>(engine::Clamp01(color[channel]) * 255.0f + 0.5f);
  return texel;
}

}  // namespace

void BgGradient::Awake() {
  if (!bgImage) bgImage = GetComponent<engine::UiImage>();
}

void BgGradient::Start() { Generate(); }

void BgGradient::Update() {
  const engine::Input& input = engine::CurrentInput();
  for (int layout = 0; layout < 4; ++layout)
    if (input.GetKeyDown(kLayoutKeys[layout])) {
      gradientType = static_cast<GradientType>(layout);
      Generate();
    }
}

glm::vec4 BgGradient::ColorAt(float r) const {
  return startColor + (endColor - startColor) * engine::Clamp01(gradientCurve.Evaluate(r));
}

std::vector<std::uint8_t> BgGradient::Paint(glm::ivec2 size) const {
  const int width = size.x;
  const int height = size.y;
  // A phone's screen is millions of pixels: the colours of a column are worked out once, only
  // the diagonal reads the curve per pixel, and each row is written once, straight after the
  // one above it, rather than into a picture first cleared to nothing.
  std::vector<Texel> byColumn(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) byColumn[x] = ToTexel(ColorAt(static_cast<float>(x) / static_cast<float>(width)));
  const Texel plain = ToTexel(startColor);
  std::vector<Texel> row(static_cast<size_t>(width));
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * height * sizeof(Texel));
  // The picture keeps its rows from the top; y counts from the bottom of the screen.
  for (int y = height - 1; y >= 0; --y) {
    const float up = static_cast<float>(y) / static_cast<float>(height);
    if (gradientType == GradientType::Vertical) std::fill(row.begin(), row.end(), ToTexel(ColorAt(up)));
    if (gradientType == GradientType::None) std::fill(row.begin(), row.end(), plain);
    if (gradientType == GradientType::Diagonal)
      for (int x = 0; x < width; ++x)
        row[x] = ToTexel(ColorAt(0.5f * static_cast<float>(x) / static_cast<float>(width) + 0.5f * up));
    const std::vector<Texel>& source = gradientType == GradientType::Horizontal ? byColumn : row;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.data());
    pixels.insert(pixels.end(), bytes, bytes + source.size() * sizeof(Texel));
  }
  return pixels;
}

glm::ivec2 BgGradient::PictureSize(glm::ivec2 screen) const {
  switch (gradientType) {
    case GradientType::Vertical: return {1, screen.y};
    case GradientType::Horizontal: return {screen.x, 1};
    case GradientType::None: return {1, 1};
    case GradientType::Diagonal: break;
  }
  return screen;
}

void BgGradient::Generate() {
  const glm::ivec2 screen = engine::Screen::size();
  // A screen with no pixels yet has nothing to paint.
  if (screen.x <= 0 || screen.y <= 0) return;
  const glm::ivec2 size = PictureSize(screen);
  picture = std::make_shared<engine::Texture>(size.x, size.y, Paint(size),
                                              engine::TextureOptions{engine::TextureFilter::Linear, engine::TextureWrap::Clamp});
  if (engine::UiImage* image = bgImage.get()) {
    image->texture = picture.get();
    image->uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
  }
}
