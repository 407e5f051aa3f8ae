#include "render/sign_screen.h"

#include <cstdio>

#include "config/adapter_clamp.h"
#include "config/config.h"
#include "render/found_adapter.h"
#include "render/graphics/detected_adapter.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "textui/fatal_error.h"

namespace hdy {

namespace {

struct AdapterLayout {
  AdapterCode driver;
  SignLayout layout;
};
// Half the width, half the height less 10, the height less 10, for each adapter's screen.
constexpr AdapterLayout adapter_layouts[] = {{AdapterCode::cga, {160, 90, 190}},
                                             {AdapterCode::ega, {320, 165, 340}},
                                             {AdapterCode::vga, {320, 230, 470}}};

// False for a driver number no adapter has (only a foreign HDY.CFG holds one).
bool set_layout_for_driver() {
  for (const AdapterLayout& a : adapter_layouts)
    if (a.driver == config.graph_driver) {
      render_state.sign_layout = a.layout;
      return true;
    }
  return false;
}

// For such a driver the library picks the screen; the layout follows that screen by the same rule.
void set_layout_for_screen() {
  render_state.sign_layout.sign_x = int16_t((getmaxx() + 1) / 2);
  render_state.sign_layout.sign_y = int16_t((getmaxy() + 1) / 2 - 10);
  render_state.sign_layout.prompt_y = int16_t(getmaxy() + 1 - 10);
}

void start_graphics() {
  int driver = int(config.graph_driver), mode = config.graph_mode;
  initgraph(&driver, &mode, "");
  config.graph_driver = AdapterCode(driver);
  config.graph_mode = int16_t(mode);
  const int result = graphresult();
  if (result == grOk) return;
  char message[128];
  std::snprintf(message, sizeof message, "\n\n\nGraphics error: %s\n", grapherrormsg(result));
  fatal_error(message);
}

}  // namespace

void enter_graphics() {
  if (detected_adapter().driver == -1) fatal_error("\n\r\nError loading driver");
  clamp_adapter_to_detected(
      found_adapter());  // the configuration may ask for more than the machine has
  const bool known_driver = set_layout_for_driver();
  start_graphics();
  if (!known_driver) set_layout_for_screen();
  cleardevice();
  setcolor(config.hand_color);
  setbkcolor(config.hand_background);
}

void set_sign_style() {
  settextstyle(render_state.myfont_id, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  setusercharsize(config.hand_size, 1, config.hand_size, 1);
}

void set_prompt_style() {
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  settextstyle(render_state.small_font_id, HORIZ_DIR,
               config.graph_driver == AdapterCode::cga ? 4 : 7);
}

}  // namespace hdy
