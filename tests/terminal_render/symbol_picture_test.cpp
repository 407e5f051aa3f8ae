#include "host/terminal/symbol_picture.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace hdy {
namespace {

GraphicsScreen blank(int width, int height) {
  GraphicsScreen screen;
  screen.width = width;
  screen.height = height;
  screen.pixels.assign(size_t(width * height), 0);
  return screen;
}

void fill(GraphicsScreen& s, int left, int top, int width, int height, uint8_t index) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) s.pixels[size_t(y * s.width + x)] = index;
}

// A line one pixel wide, far thinner than a quarter cell (640 pixels over 134 quarters), marks
// a half of every cell it crosses, in its colour on the background.
TEST(SymbolPicture, AThinLineMarksAHalfOfEveryCellItCrosses) {
  GraphicsScreen screen = blank(640, 480);
  fill(screen, 100, 0, 1, 480, 14);
  SymbolPicture picture(Charset::unicode);
  const std::vector<PictureCell>& cells = picture.match(screen, 67, 25);
  ASSERT_EQ(cells.size(), 67u * 25u);
  const int column = 100 * 67 / 640;
  for (int row = 0; row < 25; ++row) {
    const PictureCell& cell = cells[size_t(row * 67 + column)];
    EXPECT_TRUE(cell.symbol == 0x258C || cell.symbol == 0x2590)
        << row << ' ' << uint32_t(cell.symbol);
    EXPECT_EQ(cell.ink, 14);
    EXPECT_EQ(cell.background, 0);
    EXPECT_EQ(cells[size_t(row * 67 + column + 1)].symbol, U' ');
  }
}

// Where a cell has no background pixel its commonest colour is its background: a filled
// area is plain cells of its colour, and a line over it is drawn on that colour.
TEST(SymbolPicture, AFilledAreaIsItsOwnBackground) {
  GraphicsScreen screen = blank(80, 80);
  fill(screen, 0, 0, 80, 80, 1);
  fill(screen, 0, 40, 80, 1, 15);
  SymbolPicture picture(Charset::unicode);
  const std::vector<PictureCell>& cells = picture.match(screen, 10, 5);
  EXPECT_EQ(cells[0].symbol, U' ');
  EXPECT_EQ(cells[0].background, 1);
  const PictureCell& crossed = cells[2 * 10 + 3];  // rows 32-47: the line in its lower half
  EXPECT_EQ(crossed.symbol, char32_t(0x2584));
  EXPECT_EQ(crossed.ink, 15);
  EXPECT_EQ(crossed.background, 1);
}

// Frames after the first match only the cells that changed: what they give must be what a
// first match of the same screen gives, whatever was shown before.
TEST(SymbolPicture, ChangedFramesMatchAsAFirstFrameWould) {
  GraphicsScreen first = blank(320, 200);
  fill(first, 10, 10, 100, 50, 4);
  fill(first, 200, 120, 1, 60, 14);
  GraphicsScreen second = blank(320, 200);
  fill(second, 60, 30, 3, 100, 4);
  fill(second, 200, 120, 1, 60, 14);
  second.palette[4] = 0x123456;
  for (const Charset charset : {Charset::unicode, Charset::console_font, Charset::ascii}) {
    SymbolPicture shown(charset);
    shown.match(first, 53, 20);
    const std::vector<PictureCell> changed = shown.match(second, 53, 20);
    SymbolPicture first_frame(charset);
    const std::vector<PictureCell>& fresh = first_frame.match(second, 53, 20);
    ASSERT_EQ(changed.size(), fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
      EXPECT_EQ(changed[i].symbol, fresh[i].symbol) << i;
      EXPECT_EQ(changed[i].ink, fresh[i].ink) << i;
    }
  }
}

// A run of text is written as characters: its pixels are no part of the picture.
TEST(SymbolPicture, LeavesOutTheRunsOfText) {
  GraphicsScreen screen = blank(320, 200);
  fill(screen, 16, 150, 80, 8, 15);
  screen.text_runs.push_back({"Correct!", 16, 150, 80, 8, 15});
  SymbolPicture picture(Charset::unicode);
  for (const PictureCell& cell : picture.match(screen, 53, 20)) EXPECT_EQ(cell.symbol, U' ');
}

// A screen smaller than its cells' dots repeats its pixels; a broken one gives no cells.
TEST(SymbolPicture, FitsAnyScreenToAnyCells) {
  GraphicsScreen tiny = blank(3, 2);
  tiny.pixels[0] = 9;
  SymbolPicture picture(Charset::unicode);
  const std::vector<PictureCell>& cells = picture.match(tiny, 12, 5);
  ASSERT_EQ(cells.size(), 60u);
  EXPECT_EQ(cells[0].background, 9) << "the cells of pixel 0, 0";
  EXPECT_EQ(cells[3].background, 9);
  EXPECT_EQ(cells[4].background, 0) << "the cells of pixel 1, 0";
  tiny.pixels.pop_back();
  EXPECT_TRUE(picture.match(tiny, 12, 5).empty());
}

struct ShapeCase {
  const char* what;
  Charset charset;
  unsigned dots;
  char32_t symbol;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
  *os << c.what;
}

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, PatternGivesItsSymbol) {
  EXPECT_EQ(shape_symbol(GetParam().charset, GetParam().dots), GetParam().symbol);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Shapes,
    testing::Values(ShapeCase{"quadrant top left", Charset::unicode, 0x1, 0x2598},
                    ShapeCase{"quadrant bottom right", Charset::unicode, 0x8, 0x2597},
                    ShapeCase{"quadrants upper half", Charset::unicode, 0x3, 0x2580},
                    ShapeCase{"quadrants falling diagonal", Charset::unicode, 0x9, 0x259A},
                    ShapeCase{"quadrants all but top right", Charset::unicode, 0xD, 0x2599},
                    ShapeCase{"quadrants all", Charset::unicode, 0xF, 0x2588},
                    ShapeCase{"quadrants none", Charset::unicode, 0x0, U' '},
                    ShapeCase{"console upper half", Charset::console_font, 0x3, 0x2580},
                    ShapeCase{"console right half", Charset::console_font, 0xA, 0x2590},
                    ShapeCase{"console one corner shaded", Charset::console_font, 0x8, 0x2591},
                    ShapeCase{"console diagonal shaded", Charset::console_font, 0x6, 0x2592},
                    ShapeCase{"console three corners", Charset::console_font, 0x7, 0x2593},
                    ShapeCase{"ascii bottom", Charset::ascii, 0xC, U'_'},
                    ShapeCase{"ascii falling diagonal", Charset::ascii, 0x9, U'\\'},
                    ShapeCase{"ascii rising diagonal", Charset::ascii, 0x6, U'/'},
                    ShapeCase{"ascii full", Charset::ascii, 0xF, U'#'}),
    test::CaseName());

// The Linux console's fonts have no quadrants, ASCII terminals nothing above 0x7F.
TEST(Shapes, StayInTheTerminalsCharacters) {
  for (unsigned dots = 0; dots < 16; ++dots) {
    const char32_t console = shape_symbol(Charset::console_font, dots);
    EXPECT_TRUE(console == U' ' || (console >= 0x2580 && console <= 0x2593)) << dots;
    EXPECT_LT(shape_symbol(Charset::ascii, dots), 0x80u) << dots;
  }
}

}  // namespace
}  // namespace hdy
