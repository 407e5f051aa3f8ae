// The checked CHR reader and the stroked-font renderer: the input registered as a font held in
// the program and installed from a file, texts of it drawn at several sizes and justifications
// and every glyph alone as a sign, on one of the graphics modes the program uses.
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "machine/machine.h"
#include "render/graphics/decoded_fonts.h"
#include "render/graphics/graphics.h"
#include "tests/support/program_start.h"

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

// Drawing takes the same path for every further glyph: eight codes in a row, from a place the
// input's hash picks (each place gets its share of inputs), drawn as texts and each alone. The
// reader's own target checks every glyph's decoding.
std::string codes_from(uint32_t hash) {
  std::string text;
  for (uint32_t k = 0; k < 8; ++k) text += char(1 + (hash + k) % 255);
  return text;
}

void draw_glyphs_alone(const std::string& codes, int x, int y) {
  for (char c : codes) {
    const char glyph[2] = {c, '\0'};
    outtextxy(x, y, glyph);
  }
}

// A text in every style, then each glyph alone as a sign is drawn.
void draw_in_every_style(int font, uint32_t hash) {
  const std::string text = codes_from(hash);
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
  draw_glyphs_alone(text, getmaxx() / 2, getmaxy() / 2);
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  fuzz::OneInput run;
  // The file's name is fixed, so its system calls are the same for every input: it is held in
  // memory.
  fuzz::MemoryFiles files;
  files.put("USER.CHR", std::string(reinterpret_cast<const char*>(data), size));
  run.host().set_storage(files.storage());
  // The library keeps a registered image for the run: the copy outlives every drawing below.
  const std::vector<uint8_t> image(data, data + size);
  test::start_machine(run.host());
  const int registered = registerfarbgifont(image.data(), image.size());
  const int installed = installuserfont("USER.CHR");
  fuzz::require(registered >= 0 || registered == grInvalidFont || registered == grInvalidFontNum,
                "registerfarbgifont gave " + std::to_string(registered));
  // The mode only sets the screen the same drawing is clipped to: each input gets one, by its
  // hash, and every mode its share of inputs.
  const uint32_t hash = fuzz::input_hash(data, size);
  const fuzz::Mode& m = fuzz::modes[hash % std::size(fuzz::modes)];
  int driver = m.driver, mode = m.mode;
  initgraph(&driver, &mode, "");
  fuzz::require(graphresult() == grOk, "initgraph failed on a VGA host");
  const GraphicsScreen& screen = machine_display().gfx;
  fuzz::require(screen.pixels.size() == size_t(screen.width) * size_t(screen.height),
                "the framebuffer does not fit its mode");
  if (registered >= 0) fuzz::draw_in_every_style(registered, hash / 4);
  // The file is read and checked when the font is first selected; the same decoder made it, so
  // a font registered above is the one drawn there, and only a font without a slot for its name
  // is drawn here. A refused file leaves the bitmap font, the same for every such input.
  graphresult();
  settextstyle(installed, HORIZ_DIR, 4);
  const bool read = graphresult() == grOk;
  fuzz::require(registered < 0 || read, "a font read from memory is refused from a file");
  if (registered < 0 && read)
    fuzz::draw_glyphs_alone(fuzz::codes_from(hash / 4), getmaxx() / 2, getmaxy() / 2);
  closegraph();
  forget_decoded_font(data, size);  // no later input has these bytes
  return 0;
}
