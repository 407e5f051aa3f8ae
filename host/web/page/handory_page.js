// The page around the Handory program: the canvas it is shown on, the keyboard, the bell, the
// configuration kept in the browser's storage, the learner's own text file and the ended state.
// The program reaches all of it through Module.hdyPage (see handory_library.js).
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  // A low-latency canvas: a blink's change of the cursor's cell (canvas_blink.js) reaches the
  // screen without a frame of the whole page (styles, paint, commit), as long as nothing else on
  // it changed.
  const context = canvas.getContext('2d', {desynchronized: true});
  const stage = document.getElementById('stage');
  const screenArea = document.getElementById('screen-area');
  const loading = document.getElementById('loading');
  const endedPanel = document.getElementById('ended');
  const toolbar = document.getElementById('toolbar');
  const fileInput = document.getElementById('text-file');
  const fileStatus = document.getElementById('file-status');

  const keyQueueLimit = 4096;  // as the machine's own keyboard buffer
  const pickedFileLimit = 1 << 20;
  const storagePrefix = 'handory/';
  const bellHz = 896;  // the PC BIOS beep
  const bellSeconds = 0.2;

  // Code page 437 as Unicode, for the test hook's text: 0x00-0x1F, then 0x7F-0xFF.
  const cp437Low = ' \u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640' +
      '\u266A\u266B\u263C\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192' +
      '\u2190\u221F\u2194\u25B2\u25BC';
  const cp437High = '\u2302\u00C7\u00FC\u00E9\u00E2\u00E4\u00E0\u00E5\u00E7\u00EA\u00EB\u00E8' +
      '\u00EF\u00EE\u00EC\u00C4\u00C5\u00C9\u00E6\u00C6\u00F4\u00F6\u00F2\u00FB\u00F9\u00FF' +
      '\u00D6\u00DC\u00A2\u00A3\u00A5\u20A7\u0192\u00E1\u00ED\u00F3\u00FA\u00F1\u00D1\u00AA' +
      '\u00BA\u00BF\u2310\u00AC\u00BD\u00BC\u00A1\u00AB\u00BB\u2591\u2592\u2593\u2502\u2524' +
      '\u2561\u2562\u2556\u2555\u2563\u2551\u2557\u255D\u255C\u255B\u2510\u2514\u2534\u252C' +
      '\u251C\u2500\u253C\u255E\u255F\u255A\u2554\u2569\u2566\u2560\u2550\u256C\u2567\u2568' +
      '\u2564\u2565\u2559\u2558\u2552\u2553\u256B\u256A\u2518\u250C\u2588\u2584\u258C\u2590' +
      '\u2580\u03B1\u00DF\u0393\u03C0\u03A3\u03C3\u00B5\u03C4\u03A6\u0398\u03A9\u03B4\u221E' +
      '\u03C6\u03B5\u2229\u2261\u00B1\u2265\u2264\u2320\u2321\u00F7\u2248\u00B0\u2219\u00B7' +
      '\u221A\u207F\u00B2\u25A0\u00A0';

  function cp437(code) {
    if (code < 0x20) return cp437Low[code];
    if (code < 0x7F) return String.fromCharCode(code);
    return cp437High[code - 0x7F];
  }

  let audio = null;
  let bellEnds = 0;

  // Browsers let a page make sound only after a gesture: the first key opens the audio.
  function startAudio() {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!audio && AudioContext) audio = new AudioContext();
    if (audio && audio.state === 'suspended') audio.resume();
  }

  // A square wave, as the PC speaker makes; bells rung faster than they sound wait one tone at most.
  function ring() {
    if (!audio || audio.state !== 'running') return;
    const now = audio.currentTime;
    const start = Math.max(now, bellEnds);
    if (start - now > bellSeconds) return;
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = bellHz;
    volume.gain.value = 0.08;
    tone.connect(volume).connect(audio.destination);
    tone.start(start);
    tone.stop(start + bellSeconds);
    bellEnds = start + bellSeconds;
  }

  function storage() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;  // storage switched off: the page works, nothing is kept
    }
  }

  const page = {
    keys: [],
    waker: null,
    timer: 0,
    picked: null,
    pickedName: '',
    cells: new Uint16Array(80 * 25),
    graphics: false,
    bells: 0,
    sleeps: 0,
    hasEnded: false,
    endStatus: null,

    // Only the block `part` of the picture changed since it was last shown: that block alone
    // goes to the canvas.
    show(rgba, width, height, part) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      const block = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(block, part.width, part.height), part.x, part.y);
      if (!loading.hidden) loading.hidden = true;  // set again, it would ask for a page frame
    },

    publishText(cells, graphics) {
      this.cells = cells;
      this.graphics = graphics;
    },

    sleep(ms, wake) {
      this.sleeps++;
      this.waker = wake;
      if (ms >= 0) this.timer = setTimeout(() => this.wake(), ms);
    },

    wake() {
      const wake = this.waker;
      if (!wake) return;
      this.waker = null;
      clearTimeout(this.timer);
      wake();
    },

    nextKey() {
      return this.keys.length ? this.keys.shift() : -1;
    },

    bell() {
      this.bells++;
      ring();
    },

    kept(name) {
      const store = storage();
      const text = store && store.getItem(storagePrefix + name);
      if (typeof text !== 'string') return null;
      return Uint8Array.from(text, (c) => c.charCodeAt(0) & 0xFF);
    },

    keep(name, bytes) {
      const store = storage();
      try {
        if (store) store.setItem(storagePrefix + name, String.fromCharCode(...bytes));
      } catch (e) {
        console.warn('Handory: could not keep ' + name + ': ' + e);
      }
    },

    pickedResult(name, written) {
      fileStatus.textContent = written ?
          this.pickedName + ' is ready as ' + name + ': choose Textfile to spell it.' :
          this.pickedName + ' could not be stored as "' + name +
              '": give the text file a plain file name in Setup.';
    },

    ended(status) {
      this.hasEnded = true;
      this.endStatus = status;
      this.wake = function () {};
      stage.hidden = status === 0;  // a failing end leaves its message in view
      toolbar.hidden = true;
      document.getElementById('keys').hidden = true;
      endedPanel.hidden = false;
      document.getElementById('start-again').focus();
    },
  };

  function modifiers(event) {
    return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.metaKey ? 8 : 0) | (event.getModifierState('CapsLock') ? 16 : 0);
  }

  // The code point the key typed, when it typed exactly one.
  function typedCharacter(event) {
    const points = Array.from(event.key);
    return points.length === 1 ? points[0].codePointAt(0) : 0;
  }

  // The BIOS word for a key (0 when the key is not the program's): `code` names its place on
  // the keyboard, as KeyboardEvent.code does, `character` the code point it typed or 0.
  function biosWord(code, character, modifierBits) {
    const buffer = Module._hdy_web_key_code_buffer();
    Module.stringToUTF8(code, buffer, Module._hdy_web_key_code_buffer_size());
    return Module._hdy_web_bios_key(character, modifierBits);
  }

  // Hands a key to the program, from the keyboard or from the keys on the page; false when it
  // is not the program's.
  function press(code, character, modifierBits) {
    if (page.hasEnded || !Module.calledRun) return false;
    startAudio();
    const word = biosWord(code, character, modifierBits);
    if (word === 0) return false;
    if (page.keys.length < keyQueueLimit) page.keys.push(word);
    page.wake();
    return true;
  }

  // A form control keeps its keys, unless it is there to type into the program.
  function keepsItsKeys(target) {
    const control = target instanceof HTMLInputElement || target instanceof HTMLButtonElement;
    return control && !('programKeys' in target.dataset);
  }

  // A device's own keyboard may name a key (Enter, Backspace) without telling its place.
  function keyCode(event) {
    return event.code || (Array.from(event.key).length > 1 ? event.key : '');
  }

  // Keys the program takes are kept from the browser (Tab, F1, the arrows, Backspace...).
  function onKeyDown(event) {
    if (keepsItsKeys(event.target)) return;
    if (event.isComposing || event.key === 'Dead' || event.key === 'Process') return;
    if (press(keyCode(event), typedCharacter(event), modifiers(event))) event.preventDefault();
  }

  async function onFilePicked() {
    const file = fileInput.files[0];
    fileInput.value = '';
    canvas.focus();
    if (!file) return;
    if (file.size > pickedFileLimit) {
      fileStatus.textContent = file.name + ' is too large: a text file of up to 1 MB, please.';
      return;
    }
    page.pickedName = file.name;
    page.picked = new Uint8Array(await file.arrayBuffer());
    page.wake();
  }

  // For tests: the 25 rows of the text screen as strings.
  function screenText() {
    const rows = [];
    for (let row = 0; row < 25; row++) {
      let text = '';
      for (let column = 0; column < 80; column++) text += cp437(page.cells[row * 80 + column] & 0xFF);
      rows.push(text);
    }
    return rows;
  }

  // For tests: the attribute byte of a cell, from 0.
  function screenAttribute(column, row) {
    return page.cells[row * 80 + column] >> 8;
  }

  function screenState() {
    return {
      graphics: page.graphics,
      width: canvas.width,
      height: canvas.height,
      bells: page.bells,
      sleeps: page.sleeps,
      ended: page.hasEnded,
      status: page.endStatus,
    };
  }

  window.addEventListener('keydown', onKeyDown);
  fileInput.addEventListener('change', onFilePicked);
  fileInput.addEventListener('cancel', () => canvas.focus());
  screenArea.addEventListener('mousedown', () => canvas.focus());
  document.getElementById('start-again').addEventListener('click', () => location.reload());
  canvas.focus();

  // Every file of the page is kept for use offline (service_worker.js), where the browser can.
  // Installed, the page asks the browser not to clear them, or HDY.CFG, when it runs short of
  // room (asked in a tab, some browsers would put the question to the learner).
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service_worker.js').catch((error) => {
      console.warn('Handory: this browser will not keep the page for use offline: ' + error);
    });
  }
  if (matchMedia('(display-mode: standalone)').matches && navigator.storage &&
      navigator.storage.persist) {
    navigator.storage.persist();
  }

  window.Module = {
    hdyPage: page,
    hdyPress: press,
    hdyScreenText: screenText,
    hdyAttribute: screenAttribute,
    hdyScreen: screenState,
    onAbort: () => {
      loading.hidden = false;
      loading.textContent = 'Handory could not run in this browser.';
    },
  };
})();
