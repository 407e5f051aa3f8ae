#pragma once
// The PC keyboard seen through a browser's keydown events: a key press becomes the word the
// keyboard BIOS hands out (scan code set 1 high, ASCII or 0 low). Printable characters follow
// the learner's own layout (the event's key); other keys and Ctrl/Alt chords follow the key's
// position on a US keyboard (the event's code).
#include <cstdint>
#include <string_view>

namespace hdy {

// Modifier and lock states held with a key, as bits.
enum WebModifier : unsigned {
  web_shift = 1,
  web_ctrl = 2,
  web_alt = 4,
  web_meta = 8,
  web_caps_lock = 16,
};

// `code` is KeyboardEvent.code; `character` the code point KeyboardEvent.key names when it is
// one character, else 0. 0 when the BIOS gives nothing (a lone modifier, an unknown key, a
// character outside ASCII, a chord with the system key).
uint16_t web_bios_key(std::string_view code, char32_t character, unsigned modifiers);

}  // namespace hdy
