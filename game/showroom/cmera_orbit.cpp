#include "game/showroom/cmera_orbit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/math/rotation.h"
#include "game/showroom/event_center.h"

namespace {

// Closer than this the zoom stops, so the camera does not creep for ever.
constexpr float kZoomDeadBand = 0.1f;

// The fraction of the remaining gap one frame closes: tied to the fixed step, not the frame
// time, as the showroom was tuned.
float DampingStep(float rate) { return std::clamp(engine::Time::fixedDeltaTime() * rate, 0.0f, 1.0f); }

}  // namespace

void CmeraOrbit::Start() {
  if (cameraRootTf) originalRotate = cameraRootTf->rotation();
  if (cameraTf) cameraDistance = targetCameraDistance = cameraTf->localPosition().z;
  cureentCameraParameter = freeOrbitParameter;
  isAlreadyFire.assign(yMinAngles.size(), false);
}

void CmeraOrbit::Update() {
  Oribit();
  Zoom();
}

void CmeraOrbit::Oribit() {
  const engine::Input& input = engine::CurrentInput();
  const engine::Vector2 pointer = input.mousePosition();
  const CameraParameter& settings = cureentCameraParameter;
  if (input.GetMouseButtonDown(0)) lastMousePos = pointer;
  if (input.GetMouseButton(0)) {
    targetEulerAngle.x += (lastMousePos.y - pointer.y) * settings.mouseMoveRatio;
    targetEulerAngle.y += (pointer.x - lastMousePos.x) * settings.mouseMoveRatio;
    if (settings.limitXAngle) targetEulerAngle.x = std::clamp(targetEulerAngle.x, settings.minXAngle, settings.maxXAngle);
    if (settings.limitYAngle) targetEulerAngle.y = std::clamp(targetEulerAngle.y, settings.minYAngle, settings.maxYAngle);
    lastMousePos = pointer;
  }
  if (!cameraRootTf) return;
  // While two fingers pinch the pivot holds still, so a zoom does not also turn the car.
  if (input.touchCount() < 2) {
    eulerAngle += (targetEulerAngle - eulerAngle) * DampingStep(settings.orbitSensitive);
    cameraRootTf->SetRotation(originalRotate * engine::Euler(eulerAngle));
  }
  FireEvent(engine::EulerAngles(cameraRootTf->localRotation()).y);
}

void CmeraOrbit::FireEvent(float yAngle) {
  const size_t windows = std::min({yMinAngles.size(), yMaxAngles.size(), isAlreadyFire.size()});
  for (size_t k = 0; k < windows; ++k) {
    const bool inside = yMinAngles[k] < yAngle && yAngle < yMaxAngles[k];
    if (inside == isAlreadyFire[k]) continue;
    EventCenter::CameraEvent::RaiseCameraReachAngle(static_cast<int>(k), inside);
    isAlreadyFire[k] = inside;
  }
}

void CmeraOrbit::Zoom() {
  if (!cameraTf) return;
  const engine::Input& input = engine::CurrentInput();
  if (input.touchCount() >= 2) {
    const engine::Touch& first = input.GetTouch(0);
    const engine::Touch& second = input.GetTouch(1);
    const float spacing = glm::distance(first.position, second.position);
    if (second.phase == engine::TouchPhase::Began) lastTouchDistance = spacing;
    if (first.phase == engine::TouchPhase::Moved || second.phase == engine::TouchPhase::Moved) {
      cameraDistance = -cameraTf->localPosition().z;
      // Held within the wheel's range too, so fingers spread wide never push the camera
      // through the car.
      targetCameraDistance = std::clamp(cameraDistance - (spacing - lastTouchDistance) * mouseScroollRatio,
                                        minDistance, maxDistance);
      lastMousePos = input.mousePosition();
    }
  } else if (const float axis = input.GetAxis("Mouse ScrollWheel"); axis != 0.0f) {
    cameraDistance = -cameraTf->localPosition().z;
    targetCameraDistance =
        std::clamp(cameraDistance - axis * cameraDistance * mouseScroollRatio, minDistance, maxDistance);
  }
  EaseDistance();
}

void CmeraOrbit::EaseDistance() {
  if (std::abs(targetCameraDistance - cameraDistance) <= kZoomDeadBand) return;
  cameraDistance += (targetCameraDistance - cameraDistance) * DampingStep(zoomSensitive);
  cameraTf->SetLocalPosition({0.0f, 0.0f, -cameraDistance});
}
