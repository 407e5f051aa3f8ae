/*
 * Checks how a picture is placed in a terminal and how its palette pixels become RGBA bytes. One
 * test body runs over a table of terminal sizes, each with the block expected for it. The
 * conversion tests start from a buffer that already holds bytes, so leftovers would show.
 */
#include "host/terminal/graphics_frame.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace hdy {
namespace {

struct FitCase {
  const char* what;
  tty::Size size;
  int rows;
  CellRect expected;
};

void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.what;
}

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, IsTheLargestCentredFourByThreeBlock) {
  const CellRect r = fit_screen(GetParam().size, GetParam().rows);
  const CellRect& e = GetParam().expected;
  EXPECT_EQ(r.column, e.column);
  EXPECT_EQ(r.row, e.row);
  EXPECT_EQ(r.columns, e.columns);
  EXPECT_EQ(r.rows, e.rows);
}

// A cell size of 0 by 0 is fitted as cells twice as high as wide: 25 rows are 50 cell widths high,
// 4/3 of that is 66.7, so 67 columns, with (80 - 67) / 2 = 6 free on the left.
INSTANTIATE_TEST_SUITE_P(
    Terminals, Fit,
    testing::Values(FitCase{"80x25, cells of unknown size", {80, 25, 0, 0}, 25, {6, 0, 67, 25}},
                    FitCase{"wide terminal", {200, 50, 0, 0}, 50, {33, 0, 133, 50}},
                    FitCase{"tall terminal", {80, 60, 0, 0}, 60, {0, 15, 80, 30}},
                    FitCase{"square cells", {80, 25, 10, 10}, 25, {23, 0, 33, 25}},
                    FitCase{"one row kept free", {80, 25, 8, 16}, 24, {8, 0, 64, 24}},
                    FitCase{"degenerate terminal", {1, 1, 0, 0}, 1, {0, 0, 1, 1}}),
    test::CaseName());

TEST(Rgba, GivesEachPixelItsPaletteColourOpaque) {
  GraphicsScreen screen;
  screen.width = 2;
  screen.height = 1;
  screen.pixels = {0, 0x12};  // only the low four bits index the palette
  screen.palette[0] = 0x000000;
  screen.palette[2] = 0x55FF55;
  std::vector<uint8_t> rgba{1, 2, 3};
  EXPECT_TRUE(to_rgba(screen, rgba));
  EXPECT_EQ(rgba, (std::vector<uint8_t>{0, 0, 0, 255, 0x55, 0xFF, 0x55, 255}));
}

TEST(Rgba, IsEmptyWhenThePixelsDoNotMatchTheSize) {
  GraphicsScreen screen;
  screen.width = 4;
  screen.height = 4;
  screen.pixels.resize(15);
  std::vector<uint8_t> rgba{1, 2, 3};
  EXPECT_FALSE(to_rgba(screen, rgba));
  EXPECT_TRUE(rgba.empty());
  // No pixels do match a width of 0, yet such a screen is refused too.
  screen.width = 0;
  screen.pixels.clear();
  EXPECT_FALSE(to_rgba(screen, rgba));
}

}  // namespace
}  // namespace hdy
