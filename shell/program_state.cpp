#include "shell/program_state.h"

#include "config/config.h"
#include "dictionary/dictionary.h"
#include "render/sign_screen.h"
#include "shell/shell.h"
#include "textui/box.h"
#include "textui/cursor.h"
#include "textui/menu.h"

namespace hdy {

void reset_program_state() {
  config = Config{};
  menu_table = MenuTable{};
  dict_reset();
  sign_layout = SignLayout{};
  saved_cursor_shape = start_cursor_shape = 0;
  detected_driver = detected_mode = myfont_id = small_font_id = main_selection = 0;
}

}  // namespace hdy
