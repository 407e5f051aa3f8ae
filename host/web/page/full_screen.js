// Full screen for the page, as in the window: Alt+Enter or the toolbar's button toggles it
// (the Fullscreen API); the button shows which way it goes and hides where the browser has none.
'use strict';

(function () {
  const button = document.getElementById('full-screen');
  const canvas = document.getElementById('screen');
  const root = document.documentElement;
  const supported = Boolean(root.requestFullscreen && document.exitFullscreen);

  function isFull() {
    return document.fullscreenElement !== null && document.fullscreenElement !== undefined;
  }

  function toggle() {
    const change = isFull() ? document.exitFullscreen() : root.requestFullscreen();
    change.catch((error) => console.warn('Handory: full screen refused: ' + error));
    canvas.focus();
  }

  function showState() {
    button.setAttribute('aria-pressed', isFull() ? 'true' : 'false');
    button.textContent = isFull() ? 'Leave full screen' : 'Full screen';
  }

  // Taken before the page hands keys to the program: Alt+Enter is the page's own.
  function onKeyDown(event) {
    if (!supported || event.key !== 'Enter' || !event.altKey || event.ctrlKey || event.metaKey)
      return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!event.repeat) toggle();
  }

  button.hidden = !supported;
  button.addEventListener('click', toggle);
  document.addEventListener('fullscreenchange', showState);
  window.addEventListener('keydown', onKeyDown, true);
  showState();
})();
