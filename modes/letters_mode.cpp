// Letters: a letter or digit key shows its sign until the next one.
#include "config/config.h"
#include "modes/hand_form.h"
#include "modes/modes.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "textui/drain_keys.h"
#include "textui/keys.h"

namespace hdy {

namespace {

bool acceptable(int key) {
  return is_ascii_letter(key) || (key >= '0' && key <= '9') || key == key_esc;
}

// Other keys change nothing; each wait takes one key and drops those typed after it.
char read_letter_key() {
  for (;;) {
    const int key = getch_drained();
    if (acceptable(key)) return to_ascii_upper(char(key));
  }
}

void draw_prompts() {
  set_prompt_style();
  outtextxy(0, 20, "<ESC> - main menu.");
  outtextxy(2, render_state.sign_layout.prompt_y, "Letter or Digit:");
}

void show_letter(char key) {
  cleardevice();
  draw_prompts();
  const char typed[2] = {key, '\0'};
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.prompt_y, typed);
  const char sign[2] = {hand_form(key), '\0'};
  set_sign_style();
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, sign);
}

}  // namespace

void letters_mode() {
  for (;;) {
    draw_prompts();
    const char key = read_letter_key();
    if (key == key_esc) return;
    show_letter(key);
  }
}

}  // namespace hdy
