#pragma once
// The page's side of the web host, written in JavaScript (handory_library.js): the functions
// the host calls to show a picture, wait, ring, keep files and end.
#include <cstdint>

extern "C" {
// Shows `width` x `height` RGBA pixels on the page's canvas, of which only the block of
// `part_width` x `part_height` at (`x`, `y`) changed.
void hdy_js_show(const uint8_t* rgba, int width, int height, int x, int y, int part_width,
                 int part_height);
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
