// Where the screen and the keys go, and how large the screen is shown: 4:3 whatever the mode,
// as large as the window allows. With the keys shown they go under the screen or beside it,
// whichever leaves the screen larger; under it, the screen sits at the top, where a device's own
// keyboard leaves it in view.
'use strict';

(function () {
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const keys = document.getElementById('keys');
  const toolbar = document.getElementById('toolbar');
  const integerLoss = 1 / 16;  // how much of its size the screen gives up to be a whole multiple

  // The width of the largest 4:3 box in `width` x `height`.
  function fit(width, height) {
    return Math.max(0, Math.min(width, height * 4 / 3));
  }

  // Whole device pixels, and across a whole multiple of the canvas's where that costs little;
  // the rest of the way nearest-neighbour scaling keeps the pixels sharp.
  function crisp(width) {
    const ratio = window.devicePixelRatio || 1;
    const device = Math.floor(width * ratio);
    const whole = Math.floor(device / canvas.width) * canvas.width;
    const across = whole > 0 && whole >= device * (1 - integerLoss) ? whole : device;
    return { width: across / ratio, height: Math.round(across * 3 / 4) / ratio };
  }

  // The screen's width with the keys where `place` puts them.
  function widthWithKeys(place) {
    stage.className = place;
    const room = stage.getBoundingClientRect();
    if (place === 'keys-beside') return fit(room.width - keys.offsetWidth, room.height);
    return fit(room.width, room.height - keys.offsetHeight);
  }

  function lay() {
    let width;
    if (keys.hidden) {
      stage.className = '';
      const room = stage.getBoundingClientRect();
      width = fit(room.width, room.height);
    } else {
      const beside = widthWithKeys('keys-beside');
      const under = widthWithKeys('keys-under');
      if (beside > under) stage.className = 'keys-beside';
      width = Math.max(beside, under);
    }
    const size = crisp(width);
    canvas.style.width = size.width + 'px';
    canvas.style.height = size.height + 'px';
  }

  window.addEventListener('resize', lay);
  const watch = new MutationObserver(lay);
  watch.observe(canvas, { attributes: true, attributeFilter: ['width', 'height'] });
  watch.observe(keys, { attributes: true, attributeFilter: ['hidden'] });
  watch.observe(toolbar, { attributes: true, attributeFilter: ['hidden'] });
  lay();
})();
