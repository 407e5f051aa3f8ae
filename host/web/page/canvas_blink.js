// The cells that blink on the canvas (the cursor's, those with the blink bit), turned over by
// the page on its own clock. The program draws each block in the four phases of the two blink
// cycles when it shows a screen, and hands them over (handory_library.js): a blink never wakes it.
'use strict';

(function () {
  const context = document.getElementById('screen').getContext('2d');
  const textBit = 1;
  const cursorBit = 2;
  let parts = [];
  let drawn = 0;  // the phase on the canvas: bit 0 blinking characters shown, bit 1 the cursor
  let periods = {text: 500, cursor: 250};
  let timer = 0;

  // As the program reckons it, on the same clock: each cycle starts shown at 0 ms.
  function phaseAt(ms) {
    const shown = (period) => Math.floor(ms / period) % 2 === 0;
    return (shown(periods.text) ? textBit : 0) | (shown(periods.cursor) ? cursorBit : 0);
  }

  // Draws the blocks whose cycles turned, then sleeps until the next turn; a millisecond late,
  // so that a timer a little early does not find the old phase.
  function turn() {
    if (Module.hdyPage.hasEnded || parts.length === 0) return;
    const now = performance.now();
    const phase = phaseAt(now);
    for (const part of parts)
      if ((phase ^ drawn) & part.cycles) context.putImageData(part.images[phase], part.x, part.y);
    drawn = phase;
    const period = parts.some((part) => part.cycles & cursorBit) ? periods.cursor : periods.text;
    timer = setTimeout(turn, period - now % period + 1);
  }

  Module.hdyBlink = {
    // A screen drawn in `phase` was just shown: what blinked on the one before is gone.
    begin(phase, textMs, cursorMs) {
      clearTimeout(timer);
      parts = [];
      drawn = phase;
      periods = {text: textMs, cursor: cursorMs};
    },

    // A block at `rect` that changes with the phase bits `cycles`: `rgba` holds its pixels in
    // each of the four phases, one after the other.
    add(rect, cycles, rgba) {
      const size = rect.width * rect.height * 4;
      const images = [];
      for (let phase = 0; phase < 4; phase++) {
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset + phase * size, size);
        images.push(new ImageData(pixels, rect.width, rect.height));
      }
      parts.push({x: rect.x, y: rect.y, cycles: cycles, images: images});
    },

    // The phase may have turned since the screen was drawn.
    start: turn,
  };
})();
