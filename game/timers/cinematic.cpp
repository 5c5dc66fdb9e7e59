/*
 * Ties TimeMgr to the life of a scene: waking reserves timers and makes the pool object, each
 * frame passes on its time, and destruction empties the list. Create and Kill are static and use
 * none of that, except that InWorld copies go under PoolRoot.
 */
#include "game/timers/cinematic.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/timers/time_mgr.h"

void Cinematic::Awake() {
  PoolRoot = engine::GameObject::Create("FxPool");
  TimeMgr::Reserve(kSceneTimers);
}

void Cinematic::Update() { TimeMgr::GoUpdate(engine::Time::deltaTime()); }

// Timers hold handlers into the scene being unloaded; none of them may fire in the next.
void Cinematic::OnDestroy() { TimeMgr::RemoveAll(); }

engine::GameObject* Cinematic::Create(engine::GameObject* Gobj, engine::GameObject* TarGobj,
                                      HierarchyForCreate CreType, bool SameScaleAsTar) {
  if (!Gobj || !TarGobj) return nullptr;
  engine::GameObject* copy = engine::Instantiate(Gobj);
  if (!copy) return nullptr;
  engine::Transform& target = TarGobj->transform();
  // glm::quat takes w first, so this is the identity rotation; the target's own rotation is not
  // copied.
  copy->transform().SetPositionAndRotation(target.position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (SameScaleAsTar) copy->transform().SetLocalScale(target.lossyScale());
  engine::Transform* parent = nullptr;
  switch (CreType) {
    case HierarchyForCreate::SameLevel: parent = target.parent(); break;
    case HierarchyForCreate::BeChild: parent = &target; break;
    // With no pool object the parent stays null, as it does for SameLevel when the target has no
    // parent.
    case HierarchyForCreate::InWorld: parent = PoolRoot ? &PoolRoot->transform() : nullptr; break;
  }
  copy->transform().SetParent(parent, true);
  copy->SetActive(false);
  return copy;
}

void Cinematic::Kill(engine::GameObject* obj) { engine::Destroy(obj); }

void Cinematic::Kill(engine::Component* obj) { engine::Destroy(obj); }
