// One word's sign page: the picture centred on the sign centre, the word and its two lines below.
#include "dictionary/sign_page.h"

#include "config/config.h"
#include "dictionary/dict_state.h"
#include "dictionary/dictionary.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "textui/console/console.h"

namespace hdy {

namespace {

// The picture at the hand size; in CGA's 640x200 mode its pixels are twice as tall as wide, so
// the vertical factor is half the horizontal one.
void draw_picture(uint8_t glyph) {
  settextstyle(dict_state.support_font, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  const int size = config.hand_size;
  if (config.graph_driver == AdapterCode::cga)
    setusercharsize(size + 2, 1, size + 2, 2);
  else
    setusercharsize(size, 1, size, 1);
  const char picture[2] = {static_cast<char>(glyph), '\0'};  // glyph 0: no picture
  outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.sign_y, picture);
}

void draw_texts(const DictEntry& entry) {
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(10, dict_state.sign_page_baselines.word_y, entry.word);
  outtextxy(1, dict_state.sign_page_baselines.line1_y, entry.line1);
  outtextxy(1, dict_state.sign_page_baselines.line2_y, entry.line2);
}

}  // namespace

void show_dict_sign(int index) {
  if (index < 0 || index >= dict_state.dict_count) return;
  enter_dict_graphics();
  if (dict_state.dict_graphics_error)
    return;  // still in text mode, the box shown; the grid comes back
  cleardevice();
  draw_picture(dict_state.dict_table[index].glyph);
  draw_texts(dict_state.dict_table[index]);
  // The page's one key, not drained: keys typed before it stay for the grid. The whole key is
  // taken, so an extended key's second code does not reach the grid and open the next page.
  if (getch() == 0) getch();
  closegraph();
}

}  // namespace hdy
