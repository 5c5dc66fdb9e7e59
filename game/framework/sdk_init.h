// The boot scene's object: starts the publisher SDK, then opens the garage (build index 1)
// once the SDK reports ready or after waitTime seconds, whichever comes first, once.
#pragma once

#include "engine/core/component.h"

namespace Korvane {

class SDKInit final : public engine::Behaviour<SDKInit> {
 public:
  void Awake() override;
  void Update() override;
  void OnSdkReady();

  float waitTime = 2.0f;  // seconds before the garage opens without the SDK
  // Set by a scene that already started the SDK elsewhere; the component then stays idle.
  engine::Handle<SDKInit> sdk;

 private:
  void LoadScene();

  bool isSSInit = false;
  bool isGotoNextScene = false;
};

}  // namespace Korvane
