// The game's sound output on the page: the game renders stereo each frame and pushes it into
// a short queue, which Web Audio plays. Browsers allow sound only after the player has
// touched the page, so the audio context starts on the first touch, click or key, and it is
// suspended while the page is hidden.
"use strict";

(function () {
  const kQueueFrames = 16384;  // a power of two, well above the game's lead
  const kBlockFrames = 1024;   // what the browser asks for at a time
  const left = new Float32Array(kQueueFrames);
  const right = new Float32Array(kQueueFrames);
  let readAt = 0;   // frames played so far
  let writeAt = 0;  // frames pushed so far
  let context = null;
  let sampleRate = 44100;

  function play(event) {
    const outLeft = event.outputBuffer.getChannelData(0);
    const outRight = event.outputBuffer.getChannelData(1);
    for (let i = 0; i < outLeft.length; ++i) {
      if (readAt < writeAt) {
        const at = readAt++ & (kQueueFrames - 1);
        outLeft[i] = left[at];
        outRight[i] = right[at];
      } else {
        outLeft[i] = outRight[i] = 0;
      }
    }
  }

  function start() {
    if (context) {
      if (context.state === "suspended" && !document.hidden) context.resume();
      return;
    }
    const AudioContextType = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!AudioContextType) return;
    try {
      context = new AudioContextType({ sampleRate });
    } catch (error) {
      return;  // this browser cannot play at the game's rate: the game stays silent
    }
    const node = context.createScriptProcessor(kBlockFrames, 0, 2);
    node.onaudioprocess = play;
    node.connect(context.destination);
    context.resume();
  }

  for (const type of ["touchend", "mousedown", "keydown"])
    window.addEventListener(type, start, { capture: true });
  document.addEventListener("visibilitychange", () => {
    if (!context) return;
    if (document.hidden) context.suspend();
    else context.resume();
  });

  globalThis.racerAudio = {
    // Frames waiting to be played, or -1 while nothing can be heard.
    queuedFrames(rate) {
      sampleRate = rate;
      if (!context || context.state !== "running" || document.hidden) return -1;
      return writeAt - readAt;
    },
    // Interleaved stereo; what does not fit in the queue is dropped.
    push(interleaved) {
      const frames = Math.min(interleaved.length >> 1, kQueueFrames - (writeAt - readAt));
      for (let i = 0; i < frames; ++i) {
        const at = writeAt++ & (kQueueFrames - 1);
        left[at] = interleaved[2 * i];
        right[at] = interleaved[2 * i + 1];
      }
    },
  };
})();
