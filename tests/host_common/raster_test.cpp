/*
 * Checks how text and graphics screens become RGB pictures. A text test starts from a screen of
 * spaces with the cursor hidden, puts codes and attributes into single cells, renders it and looks
 * at chosen dots; a cell is 9 dots wide and 16 high, so column c and row r start at (9c, 16r).
 * Graphics tests use a four-pixel screen with its own palette. The last test checks that the
 * display's graphics flag picks between the two.
 */
#include "host/common/raster.h"

#include <gtest/gtest.h>

#include "machine/bitmap_fonts.h"

namespace hdy {
namespace {

constexpr uint32_t black = 0x000000, blue = 0x0000AA, red = 0xAA0000, light_grey = 0xAAAAAA,
                   yellow = 0xFFFF55, white = 0xFFFFFF;

uint32_t pixel(const RgbImage& image, int x, int y) {
  return image.pixels[size_t(y * image.width + x)];
}

void put(TextScreen& screen, int column, int row, uint8_t code, uint8_t attribute) {
  // The attribute is the high byte and the code the low one: 0xDB with 0xCE is stored as 0xCEDB.
  screen.cells[size_t(row * TextScreen::columns + column)] = uint16_t(attribute << 8 | code);
}

// The first glyph row of `code` whose eighth (rightmost) dot is inked.
int row_with_eighth_dot(uint8_t code) {
  for (int y = 0; y < text_cell_height; ++y)
    if (text_font_8x16[code][y] & 1) return y;
  return -1;
}

TextScreen blank_screen(uint8_t attribute) {
  TextScreen screen;
  // Hides the cursor, so that its dots can't be taken for a cell's foreground.
  screen.cursor_shape = 0x2000;
  for (int row = 0; row < TextScreen::rows; ++row)
    for (int column = 0; column < TextScreen::columns; ++column)
      put(screen, column, row, ' ', attribute);
  return screen;
}

TEST(TextRaster, IsSeventyTwoHundredByFourHundredInTheCellColours) {
  const RgbImage image = render_text_screen(blank_screen(0x1F));
  ASSERT_EQ(image.width, 720);
  ASSERT_EQ(image.height, 400);
  EXPECT_EQ(pixel(image, 0, 0), blue);
  EXPECT_EQ(pixel(image, 719, 399), blue);
}

// Frame pieces continue through the ninth dot, so a row of them is one unbroken line.
TEST(TextRaster, LineGraphicsRunOnThroughTheNinthColumn) {
  for (const uint8_t code : {uint8_t(0xC4), uint8_t(0xCD), uint8_t(0xDB)}) {
    SCOPED_TRACE(int(code));
    TextScreen screen = blank_screen(0x1F);
    put(screen, 10, 5, code, 0x1F);
    put(screen, 11, 5, code, 0x1F);
    const int y = row_with_eighth_dot(code);
    ASSERT_GE(y, 0);
    const RgbImage image = render_text_screen(screen);
    // Dots 90 to 107 span both cells, including each one's ninth dot at 98 and 107.
    for (int x = 10 * 9; x < 12 * 9; ++x) EXPECT_EQ(pixel(image, x, 5 * 16 + y), white) << x;
  }
}

// The shades reach their eighth dot but are not line graphics.
TEST(TextRaster, OtherCodesLeaveTheNinthColumnBlank) {
  for (const uint8_t code : {uint8_t(0xB1), uint8_t(0xB2)}) {
    const int y = row_with_eighth_dot(code);
    ASSERT_GE(y, 0);
    TextScreen screen = blank_screen(0x1F);
    put(screen, 0, 0, code, 0x1F);
    const RgbImage image = render_text_screen(screen);
    EXPECT_EQ(pixel(image, 7, y), white) << int(code);
    EXPECT_EQ(pixel(image, 8, y), blue) << int(code);
  }
}

// Bit 7 is blink, not a bright background: a background uses only bits 4-6.
TEST(TextRaster, BlinkBitHidesTheForegroundInTheOffPhaseOnly) {
  TextScreen screen = blank_screen(0x07);
  // 0xCE is blink, background 4 and foreground 14, so this full block is yellow on red and turns
  // wholly red in the off phase.
  put(screen, 0, 0, 0xDB, 0xCE);
  const RgbImage on = render_text_screen(screen, {true, true});
  const RgbImage off = render_text_screen(screen, {false, true});
  EXPECT_EQ(pixel(on, 3, 3), yellow);
  EXPECT_EQ(pixel(off, 3, 3), red);
  EXPECT_EQ(pixel(off, 8, 3), red);
}

TEST(TextRaster, NonBlinkingCellsIgnoreTheBlinkPhase) {
  TextScreen screen = blank_screen(0x07);
  // The same colours without bit 7, so the block stays yellow though both phases are off.
  put(screen, 0, 0, 0xDB, 0x4E);
  EXPECT_EQ(pixel(render_text_screen(screen, {false, false}), 3, 3), yellow);
}

struct ShapeCase {
  uint16_t shape;
  CursorRows rows;
};

class CursorShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(CursorShape, CoversTheRowsItsShapeNames) {
  const CursorRows rows = cursor_rows(GetParam().shape);
  EXPECT_EQ(rows.visible, GetParam().rows.visible);
  // A hidden cursor has no rows to compare; the zeros in the table just fill the fields.
  if (!rows.visible) return;
  EXPECT_EQ(rows.first, GetParam().rows.first);
  EXPECT_EQ(rows.last, GetParam().rows.last);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CursorShape,
    testing::Values(ShapeCase{0x0607, {true, 12, 14}},  // 8-line underline, scaled
                    ShapeCase{0x0007, {true, 0, 14}},   // 8-line block
                    ShapeCase{0x0707, {true, 14, 14}},
                    ShapeCase{0x0D0E, {true, 13, 14}},  // 16-line shapes are taken as they are
                    ShapeCase{0x000F, {true, 0, 15}},
                    ShapeCase{0x0C1F, {true, 12, 15}},   // an end below the cell stops at its foot
                    ShapeCase{0x2000, {false, 0, 0}},    // hidden
                    ShapeCase{0x2607, {false, 0, 0}},    // hidden whatever the lines
                    ShapeCase{0x0E0D, {false, 0, 0}},    // start after end
                    ShapeCase{0x1011, {false, 0, 0}}));  // start below the cell

TEST(TextRaster, CursorIsDrawnInTheCellsForegroundOnItsRows) {
  TextScreen screen = blank_screen(0x1E);
  screen.cursor_column = 5;
  screen.cursor_row = 3;
  screen.cursor_shape = 0x0607;
  const RgbImage image = render_text_screen(screen, {true, true});
  const int left = 5 * 9;
  const int top = 3 * 16;
  // Rows 11 and 15 lie just outside the cursor's 12 to 14, and left + 9 is the next cell, so these
  // dots show that it spills neither up, down nor to the right.
  EXPECT_EQ(pixel(image, left, top + 11), blue);
  for (int y = 12; y <= 14; ++y) {
    EXPECT_EQ(pixel(image, left, top + y), yellow);
    EXPECT_EQ(pixel(image, left + 8, top + y), yellow);
  }
  EXPECT_EQ(pixel(image, left, top + 15), blue);
  EXPECT_EQ(pixel(image, left + 9, top + 13), blue);
}

TEST(TextRaster, CursorIsNotDrawnInItsOffPhaseNorWhenHidden) {
  TextScreen screen = blank_screen(0x1E);
  screen.cursor_shape = 0x0607;
  EXPECT_EQ(pixel(render_text_screen(screen, {true, false}), 0, 13), blue);
  screen.cursor_shape = 0x2607;
  EXPECT_EQ(pixel(render_text_screen(screen, {true, true}), 0, 13), blue);
}

TEST(TextRaster, CursorOutsideTheScreenIsIgnored) {
  TextScreen screen = blank_screen(0x1E);
  screen.cursor_shape = 0x0007;
  // One step past the right edge, one past the bottom, and negative. Without a range check, column
  // 80 of row 0 would index cell 80, which is the first cell of row 1.
  for (const auto& [column, row] : {std::pair{80, 0}, std::pair{0, 25}, std::pair{-1, -1}}) {
    screen.cursor_column = column;
    screen.cursor_row = row;
    const RgbImage image = render_text_screen(screen);
    // The screen holds nothing but spaces, so a yellow dot could come from the cursor alone.
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), yellow), 0);
  }
}

GraphicsScreen two_by_two() {
  GraphicsScreen screen;
  screen.width = 2;
  screen.height = 2;
  // 0x1F has a bit set above the low four; it is expected to show as index 15, white.
  screen.pixels = {0, 1, 15, 0x1F};
  screen.palette[0] = black;
  screen.palette[1] = blue;
  screen.palette[15] = white;
  return screen;
}

TEST(GraphicsRaster, ShowsEachPaletteIndexInItsColourAtNativeSize) {
  const RgbImage image = render_graphics_screen(two_by_two());
  ASSERT_EQ(image.width, 2);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels, (std::vector<uint32_t>{black, blue, white, white}));
}

TEST(GraphicsRaster, MissingPixelsShowTheBackground) {
  GraphicsScreen screen = two_by_two();
  screen.palette[0] = light_grey;
  // One index, 0, is left for four pixels, so the present one and the three missing ones all take
  // palette entry 0.
  screen.pixels.resize(1);
  EXPECT_EQ(render_graphics_screen(screen).pixels,
            (std::vector<uint32_t>{light_grey, light_grey, light_grey, light_grey}));
}

TEST(DisplayRaster, DrawsWhicheverScreenIsShown) {
  Display display;
  display.gfx = two_by_two();
  EXPECT_EQ(render_display(display).width, 720);
  display.graphics = true;
  EXPECT_EQ(render_display(display).width, 2);
}

}  // namespace
}  // namespace hdy
