#include "game/capture/zi_xuan_zhuang.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"

void ZiXuanZhuang::Update() {
  // No axis means no turn (and no axis to normalise).
  if (glm::dot(offect, offect) <= 0.0f) return;
  transform().Rotate(engine::AngleAxis(speed * engine::Time::deltaTime(), glm::normalize(offect)));
}
