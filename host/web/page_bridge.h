#pragma once
// The page's side of the web host, written in JavaScript (handory_library.js): the functions
// the host calls to show a picture, wait, ring, keep files and end.
#include <cstdint>

extern "C" {
// Shows on the page's canvas, `width` x `height` pixels, the block of `part_width` x
// `part_height` at (`x`, `y`) that changed: its RGBA pixels, row by row.
void hdy_js_show(const uint8_t* rgba, int width, int height, int x, int y, int part_width,
                 int part_height);
// What blinks on the screen just shown, which was drawn in blink phase `phase` (blink_parts.h):
// the page forgets what blinked before, takes each block that blinks, then turns them over on
// its own clock, whose cycles start shown every 2 x `text_ms` and 2 x `cursor_ms`.
void hdy_js_blink_begin(int phase, int text_ms, int cursor_ms);
// A block that blinks with the phase bits `cycles`: its RGBA pixels in each of the four
// phases, one picture after the other.
void hdy_js_blink_part(const uint8_t* rgba, int x, int y, int width, int height, int cycles);
void hdy_js_blink_start();
// Hands the page the 80x25 cells shown, for its test hook.
void hdy_js_publish_text(const uint16_t* cells, int graphics);
// Returns to the browser until a key or a learner's file arrives, or `ms` pass (never when
// negative). The program sleeps meanwhile, through Asyncify.
void hdy_js_wait(int ms);
// The next key word the page took, or -1 when none waits.
int hdy_js_next_key();
void hdy_js_bell();

// The bytes kept in the browser's storage under `name`: their count (-1 when none are kept),
// then a copy of at most `size` of them.
int hdy_js_kept_size(const char* name);
void hdy_js_kept_copy(const char* name, uint8_t* bytes, int size);
void hdy_js_keep(const char* name, const uint8_t* bytes, int size);

// A file the learner picked on the page: its size (-1 when none waits), then its bytes, which
// the page lets go of once copied.
int hdy_js_picked_size();
void hdy_js_picked_copy(uint8_t* bytes, int size);
// How writing the picked file under `name` went: `written` 1, or 0 when it could not be.
void hdy_js_picked_result(const char* name, int written);

// Shows the page's ended state; never returns to the program.
void hdy_js_ended(int status);
}
