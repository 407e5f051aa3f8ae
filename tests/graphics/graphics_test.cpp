// The graphics library: modes and palettes, the stroked-font engine's justification, scaling and
// clipping, the bitmap font, font registration and installation.
#include "render/graphics/graphics.h"

#include <gtest/gtest.h>

#include "chr_fixture.h"
#include "machine/machine.h"
#include "shell/program_state.h"
#include "tests/support/program_start.h"
#include "tests/support/run_program.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

using test::make_chr;

// A 10x20 box glyph 'A' (width 12) and a space of width 16.
const std::vector<uint8_t>& box_font() {
  static const auto image = make_chr(
      "SANS", 32, 96, 20, -4,
      {{'A', 12, {{false, 1, 0}, {true, 11, 0}, {true, 11, 20}, {true, 1, 20}, {true, 1, 0}}},
       {' ', 16, {}}});
  return image;
}

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_machine(host);
    font = registerfarbgifont(box_font().data(), box_font().size());
  }
  void start(int driver, int mode) {
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }
  const GraphicsScreen& gfx() { return machine_display().gfx; }
  ScriptedHost host;
  int font = -1;
};

TEST_F(GraphicsTest, ModesHaveTheirSizesAndPalettes) {
  struct Case {
    int driver, mode, width, height, max_color;
    uint32_t color1;
  };
  for (const Case c :
       {Case{CGA, CGAC0, 320, 200, 3, 0x55FF55}, Case{CGA, CGAHI, 640, 200, 1, 0xFFFFFF},
        Case{EGA, EGAHI, 640, 350, 15, 0x0000AA}, Case{VGA, VGAHI, 640, 480, 15, 0x0000AA}}) {
    start(c.driver, c.mode);
    EXPECT_EQ(gfx().width, c.width);
    EXPECT_EQ(gfx().height, c.height);
    EXPECT_EQ(getmaxx(), c.width - 1);
    EXPECT_EQ(gfx().palette[1], c.color1);
    setcolor(c.max_color + 1);  // wraps into the mode's colours
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(0, 0, "\xDB");
    EXPECT_EQ(gfx().pixels[0], 0);
    setcolor(c.max_color);
    outtextxy(0, 0, "\xDB");
    EXPECT_EQ(gfx().pixels[0], c.max_color);
    closegraph();
    EXPECT_FALSE(machine_display().graphics);
  }
}

TEST_F(GraphicsTest, SetbkcolorChangesWhatIndexZeroShows) {
  start(VGA, VGAHI);
  setbkcolor(4);
  EXPECT_EQ(gfx().palette[0], 0xAA0000u);
  cleardevice();
  EXPECT_EQ(ink(gfx()).count, 0);
}

TEST_F(GraphicsTest, InitgraphFailsWithoutAdapterDriverOrMode) {
  struct Case {
    Adapter adapter;
    int driver, mode, result;
  };
  for (const Case c :
       {Case{Adapter::none, VGA, 2, grNotDetected}, Case{Adapter::ega, VGA, 2, grNotDetected},
        Case{Adapter::vga, 7, 0, grInvalidDriver}, Case{Adapter::vga, 0 - 1, 0, grNotDetected},
        Case{Adapter::vga, EGA, 5, grInvalidMode}, Case{Adapter::cga, CGA, 0, grOk}}) {
    host.set_adapter(c.adapter);
    int d = c.driver, m = c.mode;
    initgraph(&d, &m, "");
    EXPECT_EQ(graphresult(), c.result) << c.driver << "/" << c.mode;
    EXPECT_EQ(d, c.driver);  // a failed call leaves the caller's driver alone
    closegraph();
  }
}

TEST_F(GraphicsTest, UnregisteredDriverCannotStart) {
  power_on(host);
  int d = VGA, m = VGAHI;
  initgraph(&d, &m, "");
  EXPECT_EQ(graphresult(), grFileNotFound);
  EXPECT_NE(std::string(grapherrormsg(grFileNotFound)), "");
}

TEST_F(GraphicsTest, FontsTakeTheSlotTheirNameSelects) {
  EXPECT_EQ(font, SANS_SERIF_FONT);
  const auto small = make_chr("LITT", 32, 96, 6, -2, {});
  EXPECT_EQ(registerfarbgifont(small.data(), small.size()), SMALL_FONT);
  const auto odd = make_chr("ABCD", 32, 96, 6, -2, {});
  EXPECT_LT(registerfarbgifont(odd.data(), odd.size()), 0);
  auto broken = box_font();
  broken.resize(200);
  EXPECT_LT(registerfarbgifont(broken.data(), broken.size()), 0);
}

TEST_F(GraphicsTest, CentredTextIsCentredBothWaysAtUserScale) {
  start(VGA, VGAHI);
  settextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  setusercharsize(3, 1, 3, 1);
  outtextxy(320, 240, "A");
  const InkBox box = ink(gfx());
  // 36 units wide box of ink from x 1..11 at 3x: 3..33 from the left edge 320-18.
  EXPECT_EQ(box.left, 320 - 18 + 3);
  EXPECT_EQ(box.right, 320 - 18 + 33);
  // Top 20, bottom -4: the middle (8 units up) lies on y.
  EXPECT_EQ(box.bottom, 240 + 24);
  EXPECT_EQ(box.top, 240 + 24 - 60);
  EXPECT_EQ(textwidth("A A"), 3 * 40);
}

TEST_F(GraphicsTest, LeftBottomTextStandsOnItsBaseline) {
  start(VGA, VGAHI);
  settextstyle(font, HORIZ_DIR, 8);  // fixed size 8: twice the normal size
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  outtextxy(100, 100, "A");
  const InkBox box = ink(gfx());
  EXPECT_EQ(box.left, 102);
  EXPECT_EQ(box.bottom, 100);
  EXPECT_EQ(box.top, 100 - 40);
  EXPECT_EQ(textwidth("AA"), 48);
}

TEST_F(GraphicsTest, TextOffScreenIsClippedAndHugeScalesStayCheap) {
  start(CGA, CGAC0);
  settextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  setusercharsize(30000, 1, 30000, 1);
  outtextxy(160, 100, "AAAA");
  setusercharsize(-5, 0, 7, -1);
  outtextxy(160, 100, "A");
  const InkBox box = ink(gfx());
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, 319);
  EXPECT_LE(box.bottom, 199);
}

TEST_F(GraphicsTest, AGlyphThatBeginsWithALineStartsAtItsOrigin) {
  const auto image = make_chr("SANS", 65, 1, 10, 0, {{65, 10, {{true, 5, 0}}}});
  ASSERT_EQ(registerfarbgifont(image.data(), image.size()), SANS_SERIF_FONT);
  start(VGA, VGAHI);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  outtextxy(100, 100, "A");
  const InkBox box = ink(gfx());
  EXPECT_EQ(box.left, 100);
  EXPECT_EQ(box.right, 105);
  EXPECT_EQ(box.top, 100);
  EXPECT_EQ(box.bottom, 100);
}

// A run that repeats one drawing thousands of times (as a shared-run picture font does) leaves
// the same pixels as the drawing once: a segment drawn already is skipped, none is lost.
TEST_F(GraphicsTest, ARunRepeatingItsDrawingDrawsItsPixelsOnce) {
  const std::vector<StrokeOp> once = {
      {false, -30, -20}, {true, 30, 25}, {true, -10, 40}, {false, 5, -5}, {true, -40, 10}};
  std::vector<StrokeOp> repeated;
  for (int i = 0; i < 2000; ++i) repeated.insert(repeated.end(), once.begin(), once.end());
  std::vector<std::vector<uint8_t>> pictures;
  for (const auto& ops : {once, repeated}) {
    const auto image = make_chr("SANS", 65, 1, 40, -7, {{65, 0, ops}});
    ASSERT_EQ(registerfarbgifont(image.data(), image.size()), SANS_SERIF_FONT);
    start(VGA, VGAHI);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    setusercharsize(6, 1, 6, 1);
    outtextxy(320, 240, "A");
    pictures.push_back(gfx().pixels);
  }
  EXPECT_GT(ink(gfx()).count, 500);
  EXPECT_EQ(pictures[0], pictures[1]);
}

TEST_F(GraphicsTest, BitmapFontDrawsEightByEightCellsScaledBySize) {
  start(EGA, EGAHI);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(10, 20, "\xDB\xDB");  // full blocks
  const InkBox box = ink(gfx());
  EXPECT_EQ(box.count, 2 * 16 * 16);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(textwidth("abc"), 48);
}

TEST_F(GraphicsTest, InstalledFontIsReadWhenFirstSelected) {
  TempWorkDir dir;
  const int missing = installuserfont("NONE.CHR");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(installuserfont("NONE.CHR"), missing);
  start(VGA, VGAHI);
  settextstyle(missing, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grFileNotFound);

  dir.write("broken.chr", std::string(box_font().begin(), box_font().begin() + 300));
  settextstyle(installuserfont("BROKEN.CHR"), HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grInvalidFont);

  dir.write("good.chr", std::string(box_font().begin(), box_font().end()));
  const int good = installuserfont("GOOD.CHR");
  settextstyle(good, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grOk);
  outtextxy(50, 50, "A");
  EXPECT_GT(ink(gfx()).count, 0);
}

// The screen keeps the runs of text drawn in a font of letters (what, where, in which colour)
// for hosts that write them as characters: one drawn again at the same place replaces the
// earlier, a picture font's text is not kept, and clearing the screen drops them all.
TEST_F(GraphicsTest, KeepsRunsOfLettersUntilTheScreenIsCleared) {
  const auto small = make_chr("LITT", 32, 96, 6, -2, {{'A', 8, {}}, {'B', 8, {}}});
  ASSERT_EQ(registerfarbgifont(small.data(), small.size()), SMALL_FONT);
  start(VGA, VGAHI);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  setcolor(14);
  outtextxy(10, 100, "A");
  outtextxy(10, 100, "AB");  // drawn over itself, grown
  setcolor(12);
  outtextxy(200, 50, "B");
  settextstyle(font, HORIZ_DIR, 4);  // the box font stands for the hands
  outtextxy(300, 300, "A");
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(0, 0, "BA");
  const std::vector<TextRun>& runs = gfx().text_runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "AB");
  EXPECT_EQ(runs[0].left, 10);
  EXPECT_EQ(runs[0].top, 100 - 6);  // from the capitals' top to the descenders' bottom
  EXPECT_EQ(runs[0].height, 6 + 2 + 1);
  EXPECT_EQ(runs[0].width, 16);
  EXPECT_EQ(runs[0].color, 14);
  EXPECT_EQ(runs[1].text, "B");
  EXPECT_EQ(runs[1].color, 12);
  EXPECT_EQ(runs[2].text, "BA");
  EXPECT_EQ(runs[2].height, 8);
  cleardevice();
  EXPECT_TRUE(gfx().text_runs.empty());
}

}  // namespace
}  // namespace hdy
