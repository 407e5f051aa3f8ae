// Entering the sign page's graphics: the layout for the adapter, the set's support font, the
// mode, and the error box for each way this can fail.
#include <cstring>
#include <string>

#include "config/config.h"
#include "config/config_colors.h"
#include "dictionary/dict_state.h"
#include "dictionary/sign_page.h"
#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "textui/error_box.h"

namespace hdy {

namespace {

struct PageLayout {
  int16_t sign_x, sign_y;
  SignPageBaselines baselines;
};
constexpr PageLayout ega_page{300, 160, {310, 322, 334}};
constexpr PageLayout vga_page{300, 210, {435, 448, 461}};
constexpr PageLayout cga_page{300, 90, {170, 180, 190}};  // also any other adapter code

void set_page_layout() {
  const PageLayout& page = config.graph_driver == AdapterCode::ega   ? ega_page
                           : config.graph_driver == AdapterCode::vga ? vga_page
                                                                     : cga_page;
  render_state.sign_layout.sign_x = page.sign_x;
  render_state.sign_layout.sign_y = page.sign_y;
  dict_state.sign_page_baselines = page.baselines;
}

// The set name's first three characters followed by "S.CHR" (LS1S.CHR for LS1D). A set name
// shorter than three characters has no third one to write over: the name stays empty, which
// names no file, so the page reports its support file missing.
std::string support_font_name() {
  if (strnlen(config.dict_set, 3) < 3) return {};
  return std::string(config.dict_set, 3) + "S.CHR";
}

// The box stays on the screen until the grid is drawn again.
void error_box(const char* first, const char* second) {
  dict_state.dict_graphics_error = 1;
  show_error_box(first, second, color_pairs().normal);
}

// The library reads an installed font's file when the font is first selected. Selecting it here
// brings a damaged file to light now, as the box, rather than as a page without its picture.
bool install_support_font(const std::string& name) {
  graphresult();  // a result left over from an earlier operation is not this font's
  dict_state.support_font = int16_t(installuserfont(name.c_str()));
  settextstyle(dict_state.support_font, HORIZ_DIR, USER_CHAR_SIZE);
  const int result = graphresult();
  if (result == grOk) return true;
  error_box("Error:  Dictionary graphics support not found.", grapherrormsg(result));
  return false;
}

// CGA pages always use the driver's 640x200 two-colour mode.
bool start_graphics() {
  int driver = int(config.graph_driver);
  int mode = driver == CGA ? CGAHI : config.graph_mode;
  initgraph(&driver, &mode, "");
  const int result = graphresult();
  if (result == grOk) return true;
  error_box("Graphics Error:", grapherrormsg(result));
  return false;
}

}  // namespace

void enter_dict_graphics() {
  dict_state.dict_graphics_error = 0;
  set_page_layout();
  const std::string name = support_font_name();
  if (!machine_storage().can_read(name))
    return error_box("Error:  Support file not found.",
                     "Support file must be in current directory.");
  if (!install_support_font(name) || !start_graphics()) return;
  if (config.graph_driver != AdapterCode::cga) {
    setcolor(config.hand_color);
    setbkcolor(config.hand_background);
  }
}

}  // namespace hdy
