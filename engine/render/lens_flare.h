// A lens flare: a glow drawn over the scene where its object is, with a soft streak across
// it and faint ghosts on the far side of the screen's centre, as a camera lens shows a lamp.
// `brightness` scales it (0 shows nothing, 1 is its full strength at `size`, more grows it).
// It fades out while anything drawn hides its centre and back in when that clears: the
// render system asks the GPU each frame whether the centre's pixel passes the depth test.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/enabled_list.h"
#include "engine/render/gl_object.h"

namespace engine {

// What the render system keeps of one flare between frames. A copy of a flare (a template
// made into a scene object) starts afresh.
struct FlareOcclusion {
  GlObject query;           // the GPU's answer to "is the centre seen?", asked last frame
  bool waiting = false;     // a question is under way
  bool seen = false;        // the last answer
  float visibility = -1.0f; // 0 hidden .. 1 seen; below 0 until first drawn

  FlareOcclusion() = default;
  FlareOcclusion(const FlareOcclusion&) {}
  FlareOcclusion& operator=(const FlareOcclusion&) { return *this; }
};

class LensFlare final : public Behaviour<LensFlare> {
 public:
  float brightness = 1.0f;                    // strength and size; tweened by the game
  glm::vec4 color{1.0f, 0.92f, 0.8f, 1.0f};   // the glow's colour
  float size = 0.12f;                         // glow width at brightness 1, share of the screen height
  float fadeSpeed = 8.0f;                     // visibility gained or lost per second
  // What stands nearer its centre than this, towards the camera, does not hide it: a flare
  // inside a lamp needs the depth of the lamp's housing (the showroom car's lamps: 0.4).
  float clearance = 0.1f;

  // How much of the flare showed when last drawn: 0 hidden .. 1 seen.
  float visibility() const { return occlusion.visibility < 0.0f ? 0.0f : occlusion.visibility; }

  void OnEnable() override;
  void OnDisable() override;

  EnabledSlot enabledSlot;   // place in its world's list of enabled flares
  FlareOcclusion occlusion;  // kept by the render system
};

}  // namespace engine
