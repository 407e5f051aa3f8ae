#include "modes/read_words.h"

#include <cstring>

#include "modes/hand_form.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "textui/menu.h"

namespace hdy {

namespace {

constexpr KeyCode backspace = 8;

bool typable(KeyCode key) {
  return is_ascii_letter(key) || (key >= '0' && key <= '9') || key == ' ';
}

// Drawn again over themselves on every key: the screen is cleared only by Backspace.
void draw_prompts() {
  set_prompt_style();
  outtextxy(2, 12, "<ENTER> to display        <ESC> - main menu.");
  outtextxy(2, render_state.sign_layout.prompt_y, "Type word(s):");
}

}  // namespace

int read_words(int16_t x, int16_t y, char* text, int16_t limit) {
  if (limit < 0) limit = 0;
  size_t length = strnlen(text, size_t(limit));
  text[length] = '\0';
  for (;;) {
    draw_prompts();
    // Not drained: every key typed is handled in turn.
    const KeyCode key = read_key();
    if (key == key_enter || key == key_esc) return key;
    if (key == backspace && length > 0) {
      text[--length] = '\0';
      cleardevice();
      outtextxy(x, y, text);
    } else if (typable(key) && length < size_t(limit)) {
      text[length++] = to_ascii_upper(char(key));
      text[length] = '\0';
      outtextxy(x, y, text);
    }
  }
}

}  // namespace hdy
