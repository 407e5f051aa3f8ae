#include "config/config.h"
#include "modes/hand_form.h"
#include "modes/modes.h"
#include "modes/modes_state.h"
#include "modes/textfile.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "textui/console/console.h"
#include "textui/keys.h"

namespace hdy {

namespace {

// Any character reaches the font: blanks show no hand, punctuation its typographic form.
void show_character(char c) {
  set_prompt_style();
  outtextxy(2, render_state.sign_layout.prompt_y, "<ESC> - main menu.");
  const char sign[2] = {hand_form(c), '\0'};
  set_sign_style();
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, sign);
  delay(config.display_ms);
  cleardevice();
}

// At most one key per character: Esc stops the spelling, any other key is dropped.
bool esc_pressed() {
  return kbhit() && getch() == key_esc;
}

}  // namespace

void spell_text() {
  cleardevice();
  // An empty text still shows the prompt for one character's time; the index never passes
  // the terminator.
  for (size_t i = 0;;) {
    show_character(modes_state.text_buffer[i]);
    const bool stop = esc_pressed();
    if (stop || modes_state.text_buffer[i] == '\0' || modes_state.text_buffer[++i] == '\0') return;
  }
}

}  // namespace hdy
