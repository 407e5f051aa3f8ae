/*
 * Checks the parts of a text screen that change as it blinks, each with its rectangle, the cycles
 * it follows and a picture for every phase. The helpers build a screen with one row of steady
 * letters, then lay blinking cells over it. The tests compare the parts with expected rectangles
 * and cycles, and their pictures with the same area of the whole screen rendered in that phase.
 */
#include "host/common/blink_parts.h"

#include <gtest/gtest.h>

namespace hdy {
namespace {

constexpr uint16_t underline = 0x0607;
constexpr uint16_t hidden = 0x2000;

Display text_display(uint16_t cursor_shape, int cursor_column, int cursor_row) {
  Display display;
  display.text.cursor_shape = cursor_shape;
  display.text.cursor_column = cursor_column;
  display.text.cursor_row = cursor_row;
  // The letters change from column to column, so a part drawn one cell off would not match the
  // whole screen. Attribute 0x1E has its top bit clear, so these cells are steady.
  for (int column = 0; column < TextScreen::columns; ++column)
    display.text.cells[size_t(4 * TextScreen::columns + column)] =
        uint16_t(0x1E00 | ('A' + column % 26));
  return display;
}

// Blinking cells on row 4, columns `first`..`last`: bright white on red, blinking.
Display with_blinking(Display display, int first, int last) {
  for (int column = first; column <= last; ++column)
    display.text.cells[size_t(4 * TextScreen::columns + column)] = uint16_t(0xCF00 | 'X');
  return display;
}

// Each part shows in every phase just what the whole screen drawn in that phase shows there.
void expect_as_whole_screen(const Display& display, const BlinkPart& part) {
  for (int number = 0; number < blink_phase_count; ++number) {
    // A phase's number holds one bit for each cycle, so counting through the numbers covers every
    // combination of text and cursor. phase_number must give the number back, since it is also the
    // index into the part's pictures.
    const BlinkPhase phase{(number & text_cycle_bit) != 0, (number & cursor_cycle_bit) != 0};
    EXPECT_EQ(phase_number(phase), number);
    const RgbImage whole = render_text_screen(display.text, phase);
    const RgbImage& drawn = part.phases[size_t(number)];
    ASSERT_EQ(drawn.width, part.rect.width);
    ASSERT_EQ(drawn.height, part.rect.height);
    for (int y = 0; y < drawn.height; ++y)
      for (int x = 0; x < drawn.width; ++x)
        ASSERT_EQ(drawn.pixels[size_t(y * drawn.width + x)],
                  whole.pixels[size_t((part.rect.y + y) * whole.width + part.rect.x + x)])
            << "phase " << number << " at " << x << "," << y;
  }
}

TEST(BlinkParts, EachBlockThatBlinksIsDrawnInEveryPhase) {
  struct Case {
    const char* what;
    Display display;
    PixelRect rect;
    int cycles;
  };
  // Cells are 9 by 16 pixels: a cursor at column 5, row 2 gives x 45, y 32. Columns 10 to 12 of
  // row 4 give x 90, y 64 and width 27, and a cursor at column 13 widens that to 36. A hidden
  // cursor adds neither width nor a cycle.
  const Case cases[] = {
      {"the cursor alone", text_display(underline, 5, 2), {45, 32, 9, 16}, cursor_cycle_bit},
      {"blinking cells, no cursor",
       with_blinking(text_display(hidden, 5, 2), 10, 12),
       {90, 64, 27, 16},
       text_cycle_bit},
      {"the cursor beside blinking cells joins them",
       with_blinking(text_display(underline, 13, 4), 10, 12),
       {90, 64, 36, 16},
       text_cycle_bit | cursor_cycle_bit},
      {"a hidden cursor among blinking cells",
       with_blinking(text_display(hidden, 11, 4), 10, 12),
       {90, 64, 27, 16},
       text_cycle_bit},
  };
  for (const Case& c : cases) {
    const std::vector<BlinkPart> parts = blink_parts(c.display);
    ASSERT_EQ(parts.size(), 1u) << c.what;
    EXPECT_EQ(parts[0].rect, c.rect) << c.what;
    EXPECT_EQ(parts[0].cycles, c.cycles) << c.what;
    expect_as_whole_screen(c.display, parts[0]);
  }
}

TEST(BlinkParts, BlocksApartAreApart) {
  const Display display = with_blinking(text_display(underline, 40, 20), 0, 1);
  const std::vector<BlinkPart> parts = blink_parts(display);
  ASSERT_EQ(parts.size(), 2u);
  // The checks rely on the order of the parts: the cells on row 4 come before the cursor on row
  // 20.
  EXPECT_EQ(parts[0].cycles, text_cycle_bit);
  EXPECT_EQ(parts[1].cycles, cursor_cycle_bit);
  for (const BlinkPart& part : parts) expect_as_whole_screen(display, part);
}

TEST(BlinkParts, NothingBlinksOnAGraphicsScreenOrAPlainOne) {
  // The same cursor yields a part on a text screen, as the first case above shows, so the graphics
  // flag alone must empty the list.
  Display graphics = text_display(underline, 5, 2);
  graphics.graphics = true;
  EXPECT_TRUE(blink_parts(graphics).empty());
  EXPECT_TRUE(blink_parts(text_display(hidden, 5, 2)).empty());
}

}  // namespace
}  // namespace hdy
