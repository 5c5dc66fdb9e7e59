/*
 * Turns a button press into explode and billboard events, then animates the caption, locks the
 * interface's input and plays the sound.
 */
#include "game/showroom/ui_explode.h"

#include "game/showroom/event_center.h"
#include "game/showroom/mouse_lock.h"
#include "game/showroom/sound_manager.h"

namespace {
constexpr float kPartsWayOutSeconds = 1.5f;  // longer than the slowest part's way out
}

void UIExplode::Open() {
  EventCenter::UIEvent::RaiseExplode(true);
  EventCenter::BillBoardEvent::RaiseShowBillBoard(true);
}

void UIExplode::Close() {
  EventCenter::UIEvent::RaiseExplode(false);
  EventCenter::BillBoardEvent::RaiseShowBillBoard(false);
}

void UIExplode::ClickButton() {
  if (isOpened) {
    Close();
    if (anim) anim->Close();
  } else {
    Open();
    if (anim) anim->Open();
  }
  // The flag flips only here: Open and Close called on their own leave it as it was, so the next
  // press still follows the last press.
  isOpened = !isOpened;
  if (MouseLock::Instance) MouseLock::Instance->Lock(kPartsWayOutSeconds);
  if (SoundManager::Instance) SoundManager::Instance->PlayExplode();
}
