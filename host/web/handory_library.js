// The web host's calls into the page (page_bridge.h). Each one only moves bytes between the
// program's memory and the page object, Module.hdyPage (page/handory_page.js), which does the rest.
mergeInto(LibraryManager.library, {
  hdy_js_show: function (rgba, width, height, x, y, partWidth, partHeight) {
    Module.hdyPage.show(HEAPU8.slice(rgba, rgba + partWidth * partHeight * 4), width, height,
                        {x: x, y: y, width: partWidth, height: partHeight});
  },
  hdy_js_blink_begin: function (phase, textMs, cursorMs) {
    Module.hdyBlink.begin(phase, textMs, cursorMs);
  },
  hdy_js_blink_part: function (rgba, x, y, width, height, cycles) {
    Module.hdyBlink.add({x: x, y: y, width: width, height: height}, cycles,
                        HEAPU8.slice(rgba, rgba + 4 * width * height * 4));
  },
  hdy_js_blink_start: function () {
    Module.hdyBlink.start();
  },
  hdy_js_publish_text: function (cells, graphics) {
    var first = cells >> 1;
    Module.hdyPage.publishText(HEAPU16.slice(first, first + 80 * 25), graphics !== 0);
  },
  hdy_js_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.hdyPage.sleep(ms, function () { wakeUp(0); });
    });
  },
  hdy_js_next_key: function () {
    return Module.hdyPage.nextKey();
  },
  hdy_js_bell: function () {
    Module.hdyPage.bell();
  },
  hdy_js_kept_size: function (name) {
    var bytes = Module.hdyPage.kept(UTF8ToString(name));
    return bytes ? bytes.length : -1;
  },
  hdy_js_kept_copy: function (name, bytes, size) {
    var kept = Module.hdyPage.kept(UTF8ToString(name));
    if (kept) HEAPU8.set(kept.subarray(0, size), bytes);
  },
  hdy_js_keep: function (name, bytes, size) {
    Module.hdyPage.keep(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
  },
  hdy_js_picked_size: function () {
    var picked = Module.hdyPage.picked;
    return picked ? picked.length : -1;
  },
  hdy_js_picked_copy: function (bytes, size) {
    HEAPU8.set(Module.hdyPage.picked.subarray(0, size), bytes);
    Module.hdyPage.picked = null;
  },
  hdy_js_picked_result: function (name, written) {
    Module.hdyPage.pickedResult(UTF8ToString(name), written !== 0);
  },
  // The program sleeps for good: only starting the page again brings it back.
  hdy_js_ended: function (status) {
    return Asyncify.handleSleep(function () {
      Module.hdyPage.ended(status);
    });
  },
});
