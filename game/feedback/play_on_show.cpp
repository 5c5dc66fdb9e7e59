#include "game/feedback/play_on_show.h"

#include "game/feedback/sound_controller.h"

void PlayOnShow::OnEnable() {
  if (clip) SoundController::Instance()->PlayEffect(clip);
}
