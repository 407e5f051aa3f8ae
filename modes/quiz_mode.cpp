// Quiz: the sign of a random letter; the user types the letter.
#include "config/config.h"
#include "machine/machine.h"
#include "modes/hand_form.h"
#include "modes/modes.h"
#include "modes/quiz_random.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "textui/console/console.h"
#include "textui/drain_keys.h"
#include "textui/keys.h"

namespace hdy {

namespace {

constexpr int bell = 7;
constexpr unsigned correct_pause_ms = 1000;

// Every letter has an equal share of the generator's range.
char pick_letter() {
  const int index = 26 * next_random() / random_range;
  return char((config.hand_side == HandSide::right ? 'A' : 'a') + index);
}

void draw_question(const char* letter) {
  cleardevice();
  set_sign_style();
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, letter);
  set_prompt_style();
  outtextxy(0, 20, "<ESC> - main menu.");
  outtextxy(0, render_state.sign_layout.prompt_y, "Letter:");
}

// Ends 30 pixels left of the screen's last column, measured in the current prompt style.
void draw_verdict(const char* text) {
  outtextxy(getmaxx() - textwidth(text) - 30, render_state.sign_layout.prompt_y, text);
}

// True when a letter key answers `letter`; after it the screen shows the question, the
// answer and the verdict.
bool answer_is_right(int key, const char* letter) {
  const char answer[2] = {hand_form(char(key)), '\0'};
  draw_question(letter);
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.prompt_y, answer);
  return answer[0] == letter[0];
}

// Asks until the answer is right (true) or Esc is pressed (false). Keys other than letters
// do nothing.
bool ask(const char* letter) {
  draw_question(letter);
  for (;;) {
    const int key = getch_drained();
    if (key == key_esc) return false;
    if (!is_ascii_letter(key)) continue;
    if (answer_is_right(key, letter)) {
      draw_verdict("Correct!  ");
      delay(correct_pause_ms);  // a key typed now answers the next letter
      return true;
    }
    draw_verdict("Try again.");
    putch(bell);
  }
}

}  // namespace

void quiz_mode() {
  seed_random(uint16_t(machine_clock_seconds()));
  for (;;) {
    const char letter[2] = {pick_letter(), '\0'};
    if (!ask(letter)) return;
  }
}

}  // namespace hdy
