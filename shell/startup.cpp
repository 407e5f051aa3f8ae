#include "config/config.h"
#include "dictionary/dictionary.h"
#include "machine/machine.h"
#include "render/fonts/embedded_fonts.h"
#include "render/graphics/graphics.h"
#include "shell/shell.h"
#include "textui/console/console.h"
#include "textui/cursor.h"

namespace hdy {

int16_t detected_driver;
int16_t detected_mode;
int16_t myfont_id;
int16_t small_font_id;

namespace {

void detect_adapter() {
  int driver = DETECT, mode = 0;
  detectgraph(&driver, &mode);
  if (driver == MCGA) driver = CGA;
  if (driver != CGA && driver != EGA && driver != VGA) driver = -1;
  if (driver == CGA) mode = 0;
  detected_driver = int16_t(driver);
  detected_mode = int16_t(mode);
}

int16_t register_font(const uint8_t* image, size_t size, const char* message) {
  const int id = registerfarbgifont(image, size);
  if (id < 0) fatal_error(message);
  return int16_t(id);
}

}  // namespace

void fatal_error(const char* message) {
  window(1, 1, 80, 25);  // a box may have narrowed the window: the message gets the whole screen
  clrscr();
  cputs(message);
  machine_end(1);
}

void startup() {
  detect_adapter();
  myfont_id = register_font(myfont_chr, myfont_chr_size, "\n\r\n\rError registering font: MYFONT\n");
  small_font_id = register_font(small_chr, small_chr_size, "\n\r\n\rError registering font: SMALL\n");
  registerfarbgidriver(CGA_driver);
  registerfarbgidriver(EGAVGA_driver);
  config_load();
  dict_load();
  start_cursor_shape = get_cursor_shape();
}

}  // namespace hdy
