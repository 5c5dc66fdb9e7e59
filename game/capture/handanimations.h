// A hand for recorded footage whose gesture is picked from the keyboard while recording:
// Q to Z, one key per gesture, each setting the animator trigger of that gesture's name.
// The first key pressed in a frame wins, in the order of the keys below.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/string_hash.h"

class handanimations final : public engine::Behaviour<handanimations> {
 public:
  void Start() override;
  void Update() override;

  // The gestures' trigger numbers, worked out when the hand is made.
  int Idle = engine::StringToHash("Idle");
  int Point = engine::StringToHash("Point");
  int GrabLarge = engine::StringToHash("GrabLarge");
  int GrabSmall = engine::StringToHash("GrabSmall");
  int GrabStickUp = engine::StringToHash("GrabStickUp");
  int GrabStickFront = engine::StringToHash("GrabStickFront");
  int ThumbUp = engine::StringToHash("ThumbUp");
  int Fist = engine::StringToHash("Fist");
  int Gun = engine::StringToHash("Gun");
  int GunShoot = engine::StringToHash("GunShoot");
  int PushButton = engine::StringToHash("PushButton");
  int Spread = engine::StringToHash("Spread");
  int MiddleFinger = engine::StringToHash("MiddleFinger");
  int Peace = engine::StringToHash("Peace");
  int OK = engine::StringToHash("OK");
  int Phone = engine::StringToHash("Phone");
  int Rock = engine::StringToHash("Rock");
  int Natural = engine::StringToHash("Natural");
  int Number3 = engine::StringToHash("Number3");
  int Number4 = engine::StringToHash("Number4");

 private:
  engine::Handle<engine::Animator> anim;  // the animator on the hand's own object, taken on start
};

// The gestures in key order, Q first: each key with its gesture's trigger name.
struct HandGestureKey {
  const char* key;
  const char* gesture;
  int handanimations::*trigger;
};
extern const HandGestureKey kHandGestureKeys[20];
