// Repaints the showroom car: a click on a body part (not a drag) asks for the colour ring,
// and a colour chosen there sends a paint wave over every body part from the point under
// the click, after which the new colour is the body's own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_event.h"
#include "game/showroom/color_item.h"

class CarBodyColor final : public engine::Behaviour<CarBodyColor> {
 public:
  engine::Handle<engine::Transform> cacheTransform;  // its own transform
  int dragData = 5;            // a press that moves this many pixels or more is a drag, not a click
  std::vector<engine::Handle<ColorItem>> items;  // one per body part, in hierarchy order
  int count = 0;
  engine::Color targetColor;   // the colour of the wave under way
  float startOffset = -5.5f;   // the wave's offset at its start, and after it
  float endOffset = 50.0f;     // the wave's offset at its end
  float duration = 1.5f;       // one wave, seconds

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The parts whose names begin with "Body": clickable and repaintable.
  void InitBodyChildren();
  void OnClickBody(engine::GameObject* go, const engine::PointerEvent& eventData);
  void ClickColorWheelEvent(engine::Color color, const engine::PointerEvent& eventData);
  // One step of every wave under way.
  void TweenOffset();
  void TweenColorComplete();

  static float easeInCubic(float time, float duration, float start, float end);
  // Whether a wave is under way.
  bool waving() const { return !waves_.empty(); }

 private:
  struct Wave {
    float elapsed = 0.0f;
    int64_t startFrame = 0;  // the frame it began in, which has already had its first step
  };
  void WriteOffsets(float elapsed);
  // Writes the offsets for `wave`; true once it has run its whole length.
  bool Step(const Wave& wave);
  void EndWaves();

  std::vector<Wave> waves_;
  bool subscribed_ = false;
};
