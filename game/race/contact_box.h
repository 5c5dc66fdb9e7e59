// A car's contact box ("Left", "Right", "Back"): the engine tells each collider's own object
// what it touches, so the box hands that on to the car's CarCollision on its parent.
// CarCollision adds one to each of its boxes when it is created.
#pragma once

#include "engine/core/component.h"

class CarCollision;

class ContactBox final : public engine::Behaviour<ContactBox> {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  // The car's handler, or null while this box is switched off: an invincible car, whose
  // boxes are off, touches nothing even in the step that made it invincible.
  CarCollision* Receiver() const;

  engine::Handle<CarCollision> handler_;  // the CarCollision on the parent
};
