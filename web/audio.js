// The game's sound output on the page: the game renders stereo each frame and pushes it here,
// and Web Audio plays it. An AudioWorklet plays it on the browser's audio thread
// (web/audio-worklet.js); a browser without one gets a script processor fed from a short
// queue. Browsers allow sound only after the player has touched the page, so the audio
// context starts on the first touch, click or key, and it is suspended while the page is hidden.
"use strict";

(function () {
  const kQueueFrames = 16384;  // the most the game may be ahead: a power of two, well above its lead
  const kBlockFrames = 1024;   // what the script processor asks for at a time
  let context = null;
  let output = null;           // the running way of playing, once it is ready
  let sampleRate = 44100;

  // Plays blocks on the audio thread; `played` comes back from there.
  function workletOutput(node) {
    let pushed = 0, played = 0;
    node.port.onmessage = (event) => { played = event.data; };
    return {
      kind: "worklet",
      queued: () => Math.max(0, pushed - played),
      push(interleaved, frames) {
        const block = interleaved.slice(0, 2 * frames);
        node.port.postMessage(block, [block.buffer]);
        pushed += frames;
      },
    };
  }

  // The fallback: a ring of samples the main thread fills and the script processor drains.
  function scriptOutput() {
    const left = new Float32Array(kQueueFrames), right = new Float32Array(kQueueFrames);
    let readAt = 0, writeAt = 0;
    const node = context.createScriptProcessor(kBlockFrames, 0, 2);
    node.onaudioprocess = (event) => {
      const outLeft = event.outputBuffer.getChannelData(0), outRight = event.outputBuffer.getChannelData(1);
      for (let i = 0; i < outLeft.length; ++i) {
        const at = readAt & (kQueueFrames - 1);
        const playing = readAt < writeAt;
        outLeft[i] = playing ? left[at] : 0;
        outRight[i] = playing ? right[at] : 0;
        if (playing) ++readAt;
      }
    };
    node.connect(context.destination);
    return {
      kind: "script",
      queued: () => writeAt - readAt,
      push(interleaved, frames) {
        for (let i = 0; i < frames; ++i, ++writeAt) {
          left[writeAt & (kQueueFrames - 1)] = interleaved[2 * i];
          right[writeAt & (kQueueFrames - 1)] = interleaved[2 * i + 1];
        }
      },
    };
  }

  async function connect() {
    if (context.audioWorklet && globalThis.AudioWorkletNode) {
      try {
        await context.audioWorklet.addModule("audio-worklet.js");
        const node = new AudioWorkletNode(context, "racer-output", { numberOfInputs: 0, outputChannelCount: [2] });
        node.connect(context.destination);
        output = workletOutput(node);
        return;
      } catch (error) {
        console.warn("AudioWorklet unavailable, playing through a script processor: " + error);
      }
    }
    output = scriptOutput();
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
    connect();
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
    // How the sound is played ("worklet" or "script"), or null before it can be.
    get kind() { return output ? output.kind : null; },
    // Frames waiting to be played, or -1 while nothing can be heard.
    queuedFrames(rate) {
      sampleRate = rate;
      if (!output || context.state !== "running" || document.hidden) return -1;
      return output.queued();
    },
    // Interleaved stereo; what would put the game more than the queue ahead is dropped.
    push(interleaved) {
      const frames = Math.min(interleaved.length >> 1, kQueueFrames - output.queued());
      if (frames > 0) output.push(interleaved, frames);
    },
  };
})();
