/*
 * Polls a fixed table of keys each frame and sets the matching trigger on the animator that Start
 * fetched. Each row points to a member of the hand, so the number sent is read from the instance
 * being updated.
 */
#include "game/capture/handanimations.h"

#include "engine/input/input_system.h"

// The header declares this array with the same size, so adding a gesture means changing both.
const HandGestureKey kHandGestureKeys[20] = {
    {"Q", "Idle", &handanimations::Idle},
    {"W", "Point", &handanimations::Point},
    {"E", "GrabLarge", &handanimations::GrabLarge},
    {"R", "GrabSmall", &handanimations::GrabSmall},
    {"T", "GrabStickUp", &handanimations::GrabStickUp},
    {"Y", "GrabStickFront", &handanimations::GrabStickFront},
    {"U", "ThumbUp", &handanimations::ThumbUp},
    {"I", "Fist", &handanimations::Fist},
    {"O", "Gun", &handanimations::Gun},
    {"P", "GunShoot", &handanimations::GunShoot},
    {"A", "PushButton", &handanimations::PushButton},
    {"S", "Spread", &handanimations::Spread},
    {"D", "MiddleFinger", &handanimations::MiddleFinger},
    {"F", "Peace", &handanimations::Peace},
    {"G", "OK", &handanimations::OK},
    {"H", "Phone", &handanimations::Phone},
    {"J", "Rock", &handanimations::Rock},
    {"K", "Natural", &handanimations::Natural},
    {"L", "Number3", &handanimations::Number3},
    {"Z", "Number4", &handanimations::Number4},
};

void handanimations::Start() { anim = GetComponent<engine::Animator>(); }

void handanimations::Update() {
  const engine::Input& input = engine::CurrentInput();
  for (const HandGestureKey& entry : kHandGestureKeys) {
    if (!input.GetKeyDown(entry.key)) continue;
    if (engine::Animator* animator = anim.get()) animator->SetTrigger(this->*entry.trigger);
    // W and E going down in the same frame set only Point, because the W row comes first.
    return;
  }
}
