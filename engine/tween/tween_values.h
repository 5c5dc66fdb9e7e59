// Reading and writing the value a tween drives (a float, a local position, rotation, scale
// or a place on a path), kept apart from the bookkeeping of the tween system.
#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "engine/tween/tween_record.h"

namespace engine::tweening {

glm::vec4 FromRotation(const glm::quat& rotation);
glm::quat ToRotation(const glm::vec4& packed);

// The value the tween's target holds now, in the record's layout.
glm::vec4 ReadValue(Record& record, Transform* transform);
// Puts the value at progress t (0..1) of the given loop on the target.
void WriteValue(Record& record, Transform* transform, int64_t loop, float t);
// Turns an offset end value into an absolute one, measured from start.
glm::vec4 AddOffset(const Record& record, const glm::vec4& start, const glm::vec4& offset);
// Moves an incremental tween on to its next loop.
void BeginNextIncrement(Record& record);

}  // namespace engine::tweening
