/*
 * Routes the camera's angle events to two groups of animations, gathered in Awake. Start
 * subscribes, and OnDestroy takes the subscription back. The event's window number picks the group
 * and its flag the direction in which Play runs it.
 */
#include "game/showroom/mesh_anim_manager.h"

#include "game/showroom/event_center.h"

namespace {

// Subscribing and unsubscribing both build their callback here, so the two name the same method
// and owner.
EventCenter::CameraEvent::CameraReachAngleHanlder AngleCallback(MeshAnimManager* owner) {
  return EventCenter::CameraEvent::CameraReachAngleHanlder::Of<&MeshAnimManager::CameraReachAngle>(owner);
}

void Collect(const engine::Handle<engine::GameObject>& root, std::vector<engine::Handle<MeshAnimBase>>& into) {
  if (!root) return;
  std::vector<MeshAnimBase*> found;
  root->GetComponentsInChildren(found);
  into.assign(found.begin(), found.end());
}

void Play(const std::vector<engine::Handle<MeshAnimBase>>& group, bool forward) {
  for (const auto& anim : group)
    if (anim) anim->StartAnimation(forward);
}

}  // namespace

void MeshAnimManager::Awake() {
  Collect(leftRoot, leftMeshAnims);
  Collect(rightRoot, rightMeshAnims);
}

void MeshAnimManager::Start() {
  EventCenter::CameraEvent::SubscribeCameraReachAngle(AngleCallback(this));
  subscribed_ = true;
}

void MeshAnimManager::OnDestroy() {
  // An object destroyed before its Start has not subscribed and has nothing to take back.
  if (subscribed_) EventCenter::CameraEvent::UnsubscribeCameraReachAngle(AngleCallback(this));
}

void MeshAnimManager::CameraReachAngle(int angletype, bool reach) {
  if (angletype == 0) StartLeftAnimation(reach);
  if (angletype == 1) StartRightAnimation(reach);
}

void MeshAnimManager::StartLeftAnimation(bool forward) { Play(leftMeshAnims, forward); }

void MeshAnimManager::StartRightAnimation(bool forward) { Play(rightMeshAnims, forward); }
