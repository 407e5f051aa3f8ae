// Words: typed words finger-spelled as a row of hands or one hand at a time.
#include <algorithm>
#include <cstring>

#include "config/config.h"
#include "modes/hand_form.h"
#include "modes/modes.h"
#include "modes/read_words.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "textui/console/console.h"
#include "textui/drain_keys.h"
#include "textui/menu.h"

namespace hdy {

namespace {

constexpr size_t words_capacity = 41;  // the longest line (EGA and VGA) and its terminator

// Starts empty; on CGA's narrower screen the line is shorter and begins further left.
int read_new_words(char* text) {
  text[0] = '\0';
  if (config.graph_driver == AdapterCode::cga)
    return read_words(80, render_state.sign_layout.prompt_y, text, 35);
  return read_words(155, render_state.sign_layout.prompt_y, text, 40);
}

void draw_sign(const char* text) {
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, text);
}

// Each character alone for display_ms; an empty text shows the empty screen once.
void spell_one_at_a_time(const char* text) {
  const size_t count = std::max<size_t>(std::strlen(text), 1);
  for (size_t i = 0; i < count; ++i) {
    const char sign[2] = {hand_form(text[i]), '\0'};
    draw_sign(sign);
    delay(config.display_ms);
    cleardevice();
  }
}

}  // namespace

void words_mode_whole() {
  char text[words_capacity];
  // The row of hands stays while the next text is typed, until Backspace or Enter.
  while (read_new_words(text) != key_esc) {
    cleardevice();
    set_sign_style();
    for (char* c = text; *c; ++c) *c = hand_form(*c);
    draw_sign(text);
    delay(config.display_ms);
    drain_keys();
  }
}

void words_mode_single() {
  char text[words_capacity];
  for (;;) {
    cleardevice();
    if (read_new_words(text) == key_esc) return;
    cleardevice();
    set_sign_style();
    spell_one_at_a_time(text);
    drain_keys();
  }
}

}  // namespace hdy
