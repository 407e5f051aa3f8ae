/*
 * Prepares all that the main menu needs. The adapter is detected first because config_load is
 * given the one found; the cursor shape is saved for exit_program to restore.
 */
#include "config/config.h"
#include "dictionary/dictionary.h"
#include "render/found_adapter.h"
#include "render/graphics/detected_adapter.h"
#include "render/graphics/graphics.h"
#include "render/sign_fonts.h"
#include "shell/shell.h"
#include "textui/cursor.h"
#include "textui/textui_state.h"

namespace hdy {

void startup() {
  detect_adapter();
  register_sign_fonts();
  registerfarbgidriver(CGA_driver);
  registerfarbgidriver(EGAVGA_driver);
  config_load(found_adapter());
  dict_load();
  textui_state.start_cursor_shape = get_cursor_shape();
}

}  // namespace hdy
