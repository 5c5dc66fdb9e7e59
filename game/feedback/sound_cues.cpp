/*
 * Turns scene loads, bus messages and road contacts into calls on the music, effect and praise
 * controllers. Awake hooks scene loading, Start subscribes the message handlers and OnDestroy
 * removes them, while RoadSound is called directly.
 */
#include "game/feedback/sound_cues.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/feedback/music_controller.h"
#include "game/feedback/praise_controller.h"
#include "game/feedback/sound_controller.h"
#include "game/framework/dispatcher.h"

namespace {

// A rocket hit sounds its blast and the rival's whoosh at once: each at two fifths of its
// level, so that together, over the race music, they stay clear of the mixer's clipping.
constexpr float kRocketHitVolume = 0.4f;

}  // namespace

void SoundCues::Awake() {
  SceneSingleton::Awake();
  // An object that is not the registered instance stops here, so it adds no second scene listener.
  if (_instance.get() != this) return;
  // The scene listener is not removed in OnDestroy, so it holds a handle and checks it at each
  // call instead of capturing `this`.
  engine::Handle<SoundCues> self(this);
  gameObject()->world().AddSceneLoadedListener([self](const engine::Scene& scene) {
    if (SoundCues* cues = self.get()) cues->SceneOpened(scene);
  });
}

void SoundCues::Start() {
  Listen(true);
  listening = true;
}

void SoundCues::OnDestroy() {
  if (listening) Listen(false);
}

// One table serves both directions, so whatever is subscribed is also unsubscribed.
void SoundCues::Listen(bool subscribe) {
  using Korvane::MessageType;
  using Handler = void (SoundCues::*)(Korvane::Message&);
  const std::pair<MessageType, Handler> handlers[] = {{MessageType::GameStart, &SoundCues::GameStart},
                                                      {MessageType::GameWin, &SoundCues::GameWin},
                                                      {MessageType::GameLose, &SoundCues::GameLose},
                                                      {MessageType::PropGet, &SoundCues::PropGet}};
  auto& bus = Korvane::Dispatcher::Instance();
  for (const auto& [type, handler] : handlers) {
    const Korvane::EventListenerDelegate listener(this, handler);
    subscribe ? bus.AddListener(type, listener) : static_cast<void>(bus.RemoveListener(type, listener));
  }
}

void SoundCues::SceneOpened(const engine::Scene& scene) {
  // With the default indices, scene 1 gets the menu music and scenes from 2 up the race music;
  // scene 0 matches neither and changes nothing.
  if (scene.buildIndex() == menuSceneIndex) MusicController::Instance()->BG_Menu();
  if (scene.buildIndex() >= firstRaceSceneIndex) MusicController::Instance()->BG_Play();
}

void SoundCues::GameStart(Korvane::Message&) { SoundController::Instance()->PlayEffect(start); }

void SoundCues::GameWin(Korvane::Message&) {
  SoundController::Instance()->PlayEffect(win);
  PraiseController::Instance()->GameWin();
}

void SoundCues::GameLose(Korvane::Message&) {
  SoundController::Instance()->PlayEffect(lose);
  PraiseController::Instance()->GameFail();
}

void SoundCues::PropGet(Korvane::Message&) { SoundController::Instance()->GetProp(); }

void SoundCues::RoadSound(ContactFeedback::Sound sound) {
  using Sound = ContactFeedback::Sound;
  SoundController* effects = SoundController::Instance();
  switch (sound) {
    case Sound::Coin:
      return effects->PlayEffect(coin);
    case Sound::Bump: {
      const float now = engine::Time::time();
      // A dropped bump does not move lastBumpTime, so steady scraping still sounds at intervals:
      // after a bump at 10.0 s, one at 10.3 is dropped and one at 10.5 is heard. The initial minus
      // infinity lets the first bump through.
      if (now - lastBumpTime < bumpGapSeconds) return;
      lastBumpTime = now;
      return effects->PlayerCollision();
    }
    case Sound::RocketLaunch:
      return effects->PlayEffect(rocket);
    case Sound::RocketBlast:
      return effects->PlayEffect(blast, kRocketHitVolume);
    case Sound::KnockedFlying:
      // Takes the clip directly because NpcCollision would play it at full volume.
      return effects->PlayEffect(effects->push, kRocketHitVolume);
  }
}
