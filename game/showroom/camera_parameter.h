// The orbit camera's turning settings: pitch and yaw limits, how fast the turn catches up
// with the drag, and how far a pixel of drag turns.
#pragma once

struct CameraParameter {
  bool limitXAngle = false;     // clamp the pitch
  float minXAngle = 0.0f;       // lowest pitch, degrees
  float maxXAngle = 0.0f;       // highest pitch, degrees
  bool limitYAngle = false;     // clamp the yaw
  float minYAngle = 0.0f;       // lowest yaw, degrees
  float maxYAngle = 0.0f;       // highest yaw, degrees
  float orbitSensitive = 0.0f;  // rate at which the turn closes on its target, per second of fixed step
  float mouseMoveRatio = 0.0f;  // degrees of turn per pixel of drag

  CameraParameter() = default;
  CameraParameter(bool limitXAngle, float minXAngle, float maxXAngle, bool limitYAngle, float minYAngle,
                  float maxYAngle, float orbitSensitive, float mouseMoveRatio)
      : limitXAngle(limitXAngle),
        minXAngle(minXAngle),
        maxXAngle(maxXAngle),
        limitYAngle(limitYAngle),
        minYAngle(minYAngle),
        maxYAngle(maxYAngle),
        orbitSensitive(orbitSensitive),
        mouseMoveRatio(mouseMoveRatio) {}
};
