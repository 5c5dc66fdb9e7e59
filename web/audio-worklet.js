// The game's sound on the browser's audio thread: blocks of interleaved stereo come from the
// page (web/audio.js) and are played in order; a gap plays silence. Every few hundred frames
// it tells the page how many frames it has played, so the game knows how far ahead it is.
"use strict";

const kReportFrames = 256;

class RacerOutput extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.offset = 0;       // the next sample of the first block
    this.played = 0;       // frames played so far
    this.sinceReport = 0;
    this.port.onmessage = (event) => this.blocks.push(event.data);
  }

  process(inputs, outputs) {
    const [left, right] = outputs[0];
    for (let i = 0; i < left.length; ++i) {
      const block = this.blocks[0];
      if (!block) {
        left[i] = right[i] = 0;
        continue;
      }
      left[i] = block[this.offset];
      right[i] = block[this.offset + 1];
      this.offset += 2;
      ++this.played;
      if (this.offset >= block.length) {
        this.blocks.shift();
        this.offset = 0;
      }
    }
    this.sinceReport += left.length;
    if (this.sinceReport >= kReportFrames) {
      this.sinceReport = 0;
      this.port.postMessage(this.played);
    }
    return true;
  }
}

registerProcessor("racer-output", RacerOutput);
