// The keys on the page, for devices without a keyboard: shown on touch screens, and anywhere from
// the toolbar. Each sends the word its key on a PC keyboard gives, through the same key table,
// and repeats while held as a keyboard does; "abc" brings up the device's own keyboard, whose
// letters, digits and spaces reach the program as typed keys. None of them takes the focus, so
// a physical keyboard keeps working alongside.
'use strict';

(function () {
  const keys = document.getElementById('keys');
  const typeKey = document.getElementById('type-key');
  const typing = document.getElementById('typing');
  const toggle = document.getElementById('keys-toggle');
  const canvas = document.getElementById('screen');
  const repeatDelayMs = 500;  // the PC keyboard's own: half a second, then 10.9 a second
  const repeatEveryMs = 92;
  const shownKey = 'handory-page/keys';

  let repeat = 0;
  let held = null;
  let releasedAt = 0;
  let typed = '';

  function send(key) {
    const character = key.dataset.character ? key.dataset.character.codePointAt(0) : 0;
    Module.hdyPress(key.dataset.code, character, 0);
  }

  function release() {
    clearTimeout(repeat);
    if (held) held.classList.remove('down');
    held = null;
    releasedAt = performance.now();
  }

  function again() {
    send(held);
    repeat = setTimeout(again, repeatEveryMs);
  }

  // Kept from the browser, which would move the focus to the key (CSS keeps scrolling and
  // zooming off the keys).
  function onPointerDown(event) {
    const key = event.target.closest('[data-code]');
    if (!key || event.button !== 0) return;
    event.preventDefault();
    release();
    held = key;
    key.classList.add('down');
    send(key);
    repeat = setTimeout(again, repeatDelayMs);
  }

  // A press that came with no pointer, as from a screen reader.
  function onClick(event) {
    const key = event.target.closest('[data-code]');
    if (key && !held && performance.now() - releasedAt > repeatDelayMs) send(key);
  }

  // Typed on the device's keyboard: the characters added reach the program, and Backspace for
  // each one taken away (a word being composed may change as it grows).
  function onTyped(event) {
    const text = typing.value;
    let same = 0;
    while (same < typed.length && same < text.length && typed[same] === text[same]) same++;
    for (let i = same; i < typed.length; i++) Module.hdyPress('Backspace', 0, 0);
    for (const c of text.slice(same)) Module.hdyPress('', c.codePointAt(0), 0);
    typed = text;
    if (!event.isComposing) typing.value = typed = '';
  }

  function onTypeKey(event) {
    event.preventDefault();
    if (document.activeElement === typing) {
      typing.blur();
      canvas.focus();
    } else {
      typing.focus();
    }
  }

  function showKeys(shown) {
    keys.hidden = !shown;
    toggle.setAttribute('aria-pressed', String(shown));
  }

  function onToggle() {
    showKeys(keys.hidden);
    try {
      localStorage.setItem(shownKey, keys.hidden ? 'hidden' : 'shown');
    } catch (e) {
      // storage switched off: the choice lasts for this visit
    }
    canvas.focus();
  }

  function keptChoice() {
    try {
      return localStorage.getItem(shownKey);
    } catch (e) {
      return null;
    }
  }

  keys.addEventListener('pointerdown', onPointerDown);
  keys.addEventListener('contextmenu', (event) => event.preventDefault());
  keys.addEventListener('click', onClick);
  for (const end of ['pointerup', 'pointercancel', 'pointerout']) keys.addEventListener(end, release);
  window.addEventListener('blur', release);
  typeKey.addEventListener('pointerdown', (event) => event.preventDefault());
  typeKey.addEventListener('click', onTypeKey);
  typing.addEventListener('input', onTyped);
  typing.addEventListener('compositionend', onTyped);
  typing.addEventListener('focus', () => typeKey.setAttribute('aria-pressed', 'true'));
  typing.addEventListener('blur', () => typeKey.setAttribute('aria-pressed', 'false'));
  toggle.addEventListener('click', onToggle);

  const choice = keptChoice();
  showKeys(choice ? choice === 'shown' : matchMedia('(pointer: coarse)').matches);
})();
