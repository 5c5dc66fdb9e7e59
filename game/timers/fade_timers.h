// Fades over a duration: AudioFadeTimer moves an audio source's volume, MaterialTimer a
// float property of a renderer's own material (so other objects built with the same
// material keep theirs). A fade whose source or renderer is destroyed stops touching it
// and takes itself out; a fade of no duration sets its target at once.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source_component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/timers/art_function_timer.h"

class AudioFadeTimer : public ArtFunCtionTimer {
 public:
  // The source's volume is set to StartVol at once.
  AudioFadeTimer(engine::GameObject* Gobj, float StartVol, float TargetVol, float PeriodTime);
  void GoUpdate(float DeltaTime) override;

  float StartVol = 0.0f;                                     // volume at the start, 0..1
  float TargetVol = 0.0f;                                    // volume at the end, 0..1
  float PeriodTime = 0.0f;                                   // how long the fade takes
  engine::Handle<engine::AudioSourceComponent> AudioPlayer;  // the source being faded
  bool isTicking = false;                                    // still fading
  float CurrentTime = 0.0f;                                  // time gone so far
};

class MaterialTimer : public ArtFunCtionTimer {
 public:
  MaterialTimer(engine::GameObject* Gobj, std::string ParamName, float TargetParam, float TargetTime);
  void GoUpdate(float DeltaTime) override;

  float TargetParam = 0.0f;                         // the property's value at the end
  float TargetTime = 0.0f;                          // how long the change takes
  std::string ParamName;                            // a float property of the shader
  float IniParam = 0.0f;                            // its value at the start
  std::shared_ptr<engine::Material> FirstMaterial;  // the renderer's own material
  bool isTicking = false;                           // still changing
  float CurrentTime = 0.0f;                         // time gone so far

 private:
  engine::Handle<engine::MeshRenderer> renderer_;  // whose material it is
};
