// The base of the decorations' animations: a group of bars, arcs or captions that plays
// forward (grows, sweeps open, pops in) or backward, each member with its own random
// duration and delay within the ranges below.
#pragma once

#include "engine/core/component.h"

class MeshAnimBase : public engine::Component {
 public:
  float minDuration = 0.3f;  // shortest tween, seconds
  float maxDuration = 0.7f;  // longest tween
  float minDelay = 0.3f;     // shortest wait before a tween
  float maxDelay = 0.8f;     // longest wait
  bool animAtStart = false;  // play forward on start (only the arcs look at it)

  virtual void StartAnimation(bool forward) { (void)forward; }

 protected:
  MeshAnimBase() = default;
  MeshAnimBase(const MeshAnimBase&) = default;

  // One member's timing: the duration is drawn first, then the delay.
  struct Timing {
    float duration;
    float delay;
  };
  Timing DrawTiming() const;
};
