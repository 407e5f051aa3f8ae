// SMALL, the prompt font: its header figures, and every prompt of the modes drawn whole at its
// place in the prompt style of each adapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "render/fonts/embedded_fonts.h"
#include "render/graphics/graphics.h"
#include "tests/fonts/font_images.h"
#include "tests/support/program_start.h"

namespace hdy::test {
namespace {

TEST(SmallFont, HeaderFigures) {
  const ChrFont& font = small_font();
  EXPECT_EQ(font.name, "LITT");
  EXPECT_EQ(font.first_char, 32);
  EXPECT_EQ(font.char_count, 96);
  EXPECT_EQ(font.top, 6);
  EXPECT_EQ(font.baseline, 0);
  EXPECT_EQ(font.bottom, -2);
}

TEST(SmallFont, GlyphsStayBetweenDescendersAndCapitals) {
  const ChrFont& font = small_font();
  for (int code = 33; code < 127; ++code) {
    SCOPED_TRACE(std::string(1, char(code)));
    const GlyphExtent e = glyph_extent(font.glyph(code));
    EXPECT_GE(e.bottom, -2);
    EXPECT_LE(e.top, 6);
    EXPECT_GE(e.left, 0);
    EXPECT_LT(e.right, font.width(code)) << "no free column before the next character";
  }
}

// A screen in one adapter's prompt style: the mode, the prompt size and the prompt line's y.
struct Adapter {
  const char* name;
  int driver, mode, size, prompt_y;
};
const Adapter cga{"CGA", CGA, CGAC0, 4, 190};
const Adapter ega{"EGA", EGA, EGAHI, 7, 340};
const Adapter vga{"VGA", VGA, VGAHI, 7, 470};

class PromptScreen : public testing::Test {
 protected:
  void enter(const Adapter& a) {
    start_machine(host_);
    slot_ = registerfarbgifont(small_chr, small_chr_size);
    ASSERT_EQ(slot_, SMALL_FONT);
    int driver = a.driver, mode = a.mode;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    settextstyle(slot_, HORIZ_DIR, a.size);
  }
  // The rows with ink after drawing `text` at (x, y) on a cleared screen: first and count.
  std::pair<int, int> ink_rows(int x, int y, const std::string& text) {
    cleardevice();
    outtextxy(x, y, text.c_str());
    const GraphicsScreen& s = machine_display().gfx;
    int first = -1, last = -1;
    for (int row = 0; row < s.height; ++row)
      for (int col = 0; col < s.width; ++col)
        if (s.pixels[size_t(row * s.width + col)]) {
          if (first < 0) first = row;
          last = row;
        }
    return {first, last - first + 1};
  }
  // Drawn whole: as many rows of ink as in the middle of the screen, and within its width.
  void expect_whole(int x, int y, const std::string& text) {
    SCOPED_TRACE("\"" + text + "\" at " + std::to_string(x) + "," + std::to_string(y));
    const auto [top, rows] = ink_rows(x, y, text);
    EXPECT_GE(top, 0);
    EXPECT_EQ(rows, ink_rows(x, getmaxy() / 2, text).second) << "cut at the top or bottom";
    EXPECT_GE(x, 0);
    EXPECT_LE(x + textwidth(text.c_str()), getmaxx() + 1);
  }

  ScriptedHost host_;
  int slot_ = -1;
};

TEST_F(PromptScreen, TypeWordsEndsBeforeTheTypedText) {
  enter(cga);
  EXPECT_LE(2 + textwidth("Type word(s):"), 80);
  enter(vga);
  EXPECT_LE(2 + textwidth("Type word(s):"), 155);
}

TEST_F(PromptScreen, EveryPromptIsDrawnWhole) {
  for (const Adapter& a : {cga, ega, vga}) {
    SCOPED_TRACE(a.name);
    enter(a);
    expect_whole(2, 12, "<ENTER> to display        <ESC> - main menu.");
    expect_whole(2, a.prompt_y, "Type word(s):");
    expect_whole(0, 20, "<ESC> - main menu.");
    expect_whole(2, a.prompt_y, "Letter or Digit:");
    expect_whole(2, a.prompt_y, "<ESC> - main menu.");
    expect_whole(0, a.prompt_y, "Letter:");
    for (const char* answer : {"Correct!  ", "Try again."})
      expect_whole(getmaxx() - textwidth(answer) - 30, a.prompt_y, answer);
  }
}

TEST_F(PromptScreen, TypedTextFitsBesideTheLabel) {
  // The words editor takes 35 characters on CGA and 40 otherwise; wide letters all the way.
  enter(cga);
  EXPECT_LE(80 + textwidth(std::string(35, 'W').c_str()), getmaxx() + 1);
  enter(vga);
  EXPECT_LE(155 + textwidth(std::string(40, 'W').c_str()), getmaxx() + 1);
}

}  // namespace
}  // namespace hdy::test
