/*
 * Awake notes the frame number, and OnEnable stays silent when it runs in that same frame.
 */
#include "game/feedback/play_on_show.h"

#include "engine/core/time.h"
#include "game/feedback/sound_controller.h"

void PlayOnShow::Awake() { madeInFrame = engine::Time::frameCount(); }

void PlayOnShow::OnEnable() {
  if (clip && engine::Time::frameCount() != madeInFrame) SoundController::Instance()->PlayEffect(clip);
}
