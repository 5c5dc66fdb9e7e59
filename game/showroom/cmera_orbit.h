// The showroom camera: dragging the primary pointer turns a pivot round the car with
// damping, two fingers pinching or the mouse wheel move the camera in and out along the
// pivot's z axis, and entering or leaving a yaw window is announced to the decorations.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "game/showroom/camera_parameter.h"

class CmeraOrbit final : public engine::Behaviour<CmeraOrbit> {
 public:
  engine::Vector2 lastMousePos{0.0f};         // pointer at the previous orbit or pinch step, pixels
  engine::Vector3 targetEulerAngle{0.0f};     // target pitch, yaw (roll never changes), degrees
  engine::Vector3 eulerAngle{0.0f};           // the damped angles
  CameraParameter freeOrbitParameter;         // the scene's orbit settings
  CameraParameter cureentCameraParameter;     // the settings in use, copied on start
  engine::Handle<engine::Transform> cameraRootTf;  // the pivot that turns
  engine::Handle<engine::Transform> cameraTf;      // the camera, on the pivot's local z axis
  float cameraDistance = 0.0f;                // from the pivot
  float targetCameraDistance = 0.0f;          // where the zoom is easing to
  float lastTouchDistance = 0.0f;             // finger spacing when the second finger went down, pixels
  float minDistance = 5.0f;                   // nearest zoom
  float maxDistance = 30.0f;                  // farthest zoom
  float mouseScroollRatio = 1.0f;             // zoom per wheel unit (relative), or per pixel of pinch
  float zoomSensitive = 1.0f;                 // zoom damping rate
  engine::Quaternion originalRotate = engine::kIdentityRotation;  // the pivot's rotation on start
  std::vector<float> yMinAngles;              // yaw windows: lower bounds, degrees
  std::vector<float> yMaxAngles;              // yaw windows: upper bounds, same length
  std::vector<bool> isAlreadyFire;            // per window: inside, and entering was reported

  void Start() override;
  void Update() override;

  void Oribit();
  void Zoom();
  // Reports each window the yaw entered or left since the last call.
  void FireEvent(float yAngle);

 private:
  // Moves the camera a damped step towards the target distance, unless already close.
  void EaseDistance();
};
