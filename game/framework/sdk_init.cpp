#include "game/framework/sdk_init.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/services/publisher_sdk.h"

namespace Korvane {

void SDKInit::Awake() {
  if (sdk) return;
  engine::DontDestroyOnLoad(gameObject());
  sdk = this;
  engine::Handle<SDKInit> self(this);
  // The SDK may call back at any time, or never; the handle makes a late call harmless.
  engine::PublisherSdk::Api().AddReadyListener([self] {
    if (SDKInit* boot = self.get()) boot->OnSdkReady();
  });
  engine::PublisherSdk::Api().Initialize();
}

void SDKInit::OnSdkReady() { isSSInit = true; }

void SDKInit::Update() {
  if (isGotoNextScene) return;
  if (isSSInit) {
    LoadScene();
  } else if (waitTime > 0) {
    waitTime -= engine::Time::deltaTime();
  } else {
    LoadScene();
  }
}

void SDKInit::LoadScene() {
  isGotoNextScene = true;
  engine::SceneManager::LoadScene(1);
}

}  // namespace Korvane
