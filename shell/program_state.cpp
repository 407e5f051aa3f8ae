#include "shell/program_state.h"

#include "config/config.h"
#include "dictionary/dictionary.h"
#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/sign_fonts.h"
#include "render/sign_screen.h"
#include "shell/shell.h"
#include "textui/box.h"
#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/menu.h"

namespace hdy {

namespace {

void reset_all_but_the_machine() {
  console_reset();
  graphics_reset();
  reset_program_state();
}

}  // namespace

void reset_program_state() {
  config = Config{};
  menu_table = MenuTable{};
  dict_reset();
  sign_layout = SignLayout{};
  saved_cursor_shape = start_cursor_shape = 0;
  myfont_id = small_font_id = main_selection = 0;
}

void power_on(Host& host) {
  machine_attach(host);
  reset_all_but_the_machine();
}

void power_off() {
  machine_detach();
  reset_all_but_the_machine();
}

}  // namespace hdy
