// The checked CHR reader and the stroked-font renderer: the input registered as a font held in
// the program and installed from a file, every glyph drawn at several sizes and justifications
// on each graphics mode the program uses.
#include <string>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "machine/machine.h"
#include "render/graphics/graphics.h"

namespace hdy::fuzz {

namespace {

struct Mode {
  int driver, mode;
};
constexpr Mode modes[] = {{CGA, CGAC0}, {CGA, CGAHI}, {EGA, EGAHI}, {VGA, VGAHI}};

// Fixed sizes 1, 4 (the font's own) and 10; user sizes as the signs, the CGA page and a
// shrinking factor use them; each with one of the nine justifications.
struct Style {
  int fixed, mult_x, div_x, mult_y, div_y;
};
constexpr Style styles[] = {{1, 1, 1, 1, 1},   {4, 1, 1, 1, 1},  {10, 1, 1, 1, 1},
                            {0, 6, 1, 6, 1},   {0, 5, 1, 5, 2},  {0, 1, 3, 1, 3},
                            {0, 12, 1, 12, 1}, {0, -3, 1, 3, 1}, {0, 0, 1, 7, 0}};

std::string every_code() {
  std::string text;
  for (int c = 1; c < 256; ++c) text += char(c);
  return text;
}

void draw_glyphs_alone(int x, int y) {
  for (int c = 1; c < 256; ++c) {
    const char glyph[2] = {char(c), '\0'};
    outtextxy(x, y, glyph);
  }
}

// The whole code range as one text in every style, then each glyph alone as a sign is drawn.
void draw_in_every_style(int font) {
  static const std::string text = every_code();
  for (int i = 0; i < 9; ++i) {
    const Style& s = styles[i];
    settextstyle(font, HORIZ_DIR, s.fixed);
    setusercharsize(s.mult_x, s.div_x, s.mult_y, s.div_y);
    settextjustify(i % 3, i / 3);
    outtextxy(getmaxx() / 2, getmaxy() / 2, text.c_str());
    textwidth(text.c_str());
    textheight(text.c_str());
  }
  settextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
  setusercharsize(6, 1, 6, 1);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  draw_glyphs_alone(getmaxx() / 2, getmaxy() / 2);
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  const fuzz::WorkFolder folder;
  fuzz::put_file("USER.CHR", std::string(reinterpret_cast<const char*>(data), size));
  // The library keeps a registered image for the run: the copy outlives every drawing below.
  const std::vector<uint8_t> image(data, data + size);
  ScriptedHost host(Adapter::vga);
  machine_attach(host);
  registerfarbgidriver(CGA_driver);
  registerfarbgidriver(EGAVGA_driver);
  const int registered = registerfarbgifont(image.data(), image.size());
  const int installed = installuserfont("USER.CHR");
  fuzz::require(registered >= 0 || registered == grInvalidFont || registered == grInvalidFontNum,
                "registerfarbgifont gave " + std::to_string(registered));
  for (const fuzz::Mode& m : fuzz::modes) {
    int driver = m.driver, mode = m.mode;
    initgraph(&driver, &mode, "");
    fuzz::require(graphresult() == grOk, "initgraph failed on a VGA host");
    const GraphicsScreen& screen = machine_display().gfx;
    fuzz::require(screen.pixels.size() == size_t(screen.width) * size_t(screen.height),
                  "the framebuffer does not fit its mode");
    if (registered >= 0) fuzz::draw_in_every_style(registered);
    // The file is read and checked when the font is first selected; the same decoder made it.
    settextstyle(installed, HORIZ_DIR, 4);
    fuzz::draw_glyphs_alone(getmaxx() / 2, getmaxy() / 2);
    graphresult();
    closegraph();
  }
  return 0;
}
