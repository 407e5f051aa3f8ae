/*
 * Widens the window so that clrscr covers the whole screen, restores the cursor shape startup
 * saved, and ends with status 0.
 */
#include "machine/machine.h"
#include "shell/shell.h"
#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/textui_state.h"

namespace hdy {

void exit_program() {
  window(1, 1, 80, 25);
  clrscr();
  set_cursor_shape(textui_state.start_cursor_shape);
  textcolor(7);
  textbackground(0);
  clrscr();
  machine_end(0);
}

}  // namespace hdy
