#include "game/showroom/screen_resize.h"

#include "engine/render/screen.h"

void ScreenResize::Start() {
  measured_ = engine::Screen::size();
  Measure(measured_.x, measured_.y);
}

void ScreenResize::Update() {
  if (engine::Screen::size() != measured_) Start();
}

void ScreenResize::Measure(int width, int height) {
  if (!canvasScaler) return;
  m_ActiveHeight = static_cast<int>(canvasScaler->referenceResolution.y);
  // A window shrunk to nothing has no shape; a square keeps the labels on screen.
  m_AspectRatio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  m_ActiveWidth = static_cast<int>(m_AspectRatio * static_cast<float>(m_ActiveHeight));
}
