/*
 * Finds the CarCollision on the parent once, at creation, then passes trigger enters and stays to
 * it through Receiver, which returns null to drop the event when the box's collider is missing or
 * inactive.
 */
#include "game/race/contact_box.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/race/car_collision.h"

void ContactBox::Awake() {
  engine::Transform* parent = transform().parent();
  handler_ = parent ? parent->gameObject()->GetComponent<CarCollision>() : nullptr;
}

CarCollision* ContactBox::Receiver() const {
  const engine::Collider* own = GetComponent<engine::Collider>();
  if (!own || !own->isActiveAndEnabled()) return nullptr;
  return handler_.get();
}

void ContactBox::OnTriggerEnter(engine::Collider* other) {
  if (CarCollision* handler = Receiver()) handler->OnTriggerEnter(other);
}

void ContactBox::OnTriggerStay(engine::Collider* other) {
  if (CarCollision* handler = Receiver()) handler->OnTriggerStay(other);
}
