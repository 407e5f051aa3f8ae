/*
 * Maps a menu choice to its mode. The graphic modes run between entering and closing graphics, the
 * others start on the text screen, and Exit ends the program instead of returning.
 */
#include "config/config.h"
#include "config/setup.h"
#include "dictionary/dictionary.h"
#include "modes/modes.h"
#include "render/found_adapter.h"
#include "render/graphics/graphics.h"
#include "render/sign_screen.h"
#include "shell/shell.h"
#include "shell/shell_state.h"
#include "shell/title_screen.h"
#include "textui/console/console.h"
#include "textui/menu.h"

namespace hdy {

namespace {

// When graphics cannot be entered, enter_graphics ends the program, so mode runs only with
// graphics open.
void in_graphics(void (*mode)()) {
  enter_graphics();
  mode();
  closegraph();
}

}  // namespace

void run_main_choice(int choice) {
  switch (choice) {
    case 1:
      return in_graphics(letters_mode);
    case 2:
      return in_graphics(config.words_setting == WordsSetting::one_hand ? words_mode_single
                                                                        : words_mode_whole);
    case 3:
      return textfile_mode();
    case 4:
      return in_graphics(quiz_mode);
    case 5:
      window(1, 1, 80, 25);
      return dict_browser();
    case 6:
      setup_screen(found_adapter());
      // Makes the next main menu start on Setup, even when the choice did not come through
      // main_menu.
      shell_state.main_selection = 6;
      return;
    case 7:
    case key_f1:
      return help_screens();
    case 8:
      exit_program();
  }
}

}  // namespace hdy
