/*
 * Reads and writes the TimeState of the current world, which must exist. During a fixed step,
 * deltaTime and time return the fixed values, so component code can use the same calls in both
 * kinds of update.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace engine {
namespace {
TimeState& State() { return World::Current()->time(); }
}  // namespace

float Time::deltaTime() {
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN steps are ignored and the previous step stays.
  if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::timeScale() { return State().timeScale; }
// Negative scales become 0, so scaled time can't be asked to run backwards.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::time() {
  const TimeState& t = State();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
double Time::timeAsDouble() { return State().time; }
int64_t Time::frameCount() { return State().frameCount; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

}  // namespace engine
