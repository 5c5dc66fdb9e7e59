/*
 * Repeated calls for one object return one listener, sharing its lists.
 */
#include "game/showroom/event_trigger_listener.h"

#include "game/showroom/gamge_object_util.h"

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
  return GamgeObjectUtil::AddComponentIfNotHave<EventTriggerListener>(go);
}
