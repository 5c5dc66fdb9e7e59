#include "engine/platform/web_audio.h"

#include <algorithm>
#include <cmath>

#include <emscripten.h>

namespace engine {
namespace {

// Frames waiting in the page's queue, or -1 while the page cannot play (not started yet,
// hidden, or no Web Audio at all).
EM_JS(int, racer_audio_queued_frames, (int sampleRate), {
  const audio = globalThis.racerAudio;
  return audio ? audio.queuedFrames(sampleRate) : -1;
});

EM_JS(void, racer_audio_push, (const float* interleaved, int frames), {
  globalThis.racerAudio.push(HEAPF32.subarray(interleaved >> 2, (interleaved >> 2) + 2 * frames));
});

}  // namespace

bool WebAudioOutput::Pump(Mixer& mixer, double) {
  const int queued = racer_audio_queued_frames(mixer.sampleRate());
  if (queued < 0) return false;
  const int lead = static_cast<int>(std::lround(kLeadSeconds * mixer.sampleRate()));
  const int frames = std::max(0, lead - queued);
  if (frames == 0) return true;
  if (scratch_.size() < static_cast<std::size_t>(2 * lead)) scratch_.resize(static_cast<std::size_t>(2 * lead));
  mixer.Render(scratch_.data(), frames);
  racer_audio_push(scratch_.data(), frames);
  return true;
}

}  // namespace engine
