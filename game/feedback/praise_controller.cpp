/*
 * Speaks the win or fail line through one source, which is muted from the stored switch on start
 * and by the sound messages afterwards.
 */
#include "game/feedback/praise_controller.h"

#include "game/feedback/sound_switch.h"

void PraiseController::Start() {
  sound_switch::Mute(audiosource.get(), sound_switch::StoredOff());
  sound_switch::Listen(this, true, &PraiseController::PraiseON, &PraiseController::PraiseOFF);
  listening = true;
}

void PraiseController::OnDestroy() {
  // Listeners are removed only if Start added them.
  if (listening) sound_switch::Listen(this, false, &PraiseController::PraiseON, &PraiseController::PraiseOFF);
}

void PraiseController::GameWin() { Say(win); }

void PraiseController::GameFail() { Say(fail); }

void PraiseController::Say(const engine::ClipPointer& voice) {
  // A missing clip or source leaves the result unspoken.
  if (voice && audiosource) audiosource->PlayOneShot(voice);
}

void PraiseController::Stop() {
  if (audiosource) audiosource->Stop();
}

void PraiseController::PraiseON(Korvane::Message&) { sound_switch::Mute(audiosource.get(), false); }

void PraiseController::PraiseOFF(Korvane::Message&) { sound_switch::Mute(audiosource.get(), true); }
