// What the page calls from its keydown handler, so that it knows at once whether the key is
// the program's (and keeps the browser's own use of it away). The page puts the event's code
// in the buffer first.
#include <emscripten.h>

#include <cstring>
#include <string_view>

#include "host/web/web_keys.h"

namespace hdy {

namespace {
char key_code[32];
}  // namespace

}  // namespace hdy

extern "C" {

EMSCRIPTEN_KEEPALIVE char* hdy_web_key_code_buffer() {
  return hdy::key_code;
}

EMSCRIPTEN_KEEPALIVE int hdy_web_key_code_buffer_size() {
  return int(sizeof hdy::key_code);
}

// The BIOS word for the key whose code is in the buffer, or 0.
EMSCRIPTEN_KEEPALIVE int hdy_web_bios_key(unsigned character, unsigned modifiers) {
  const std::string_view code(hdy::key_code, strnlen(hdy::key_code, sizeof hdy::key_code));
  return hdy::web_bios_key(code, char32_t(character), modifiers);
}
}
