/*
 * Checks when blinking text and the cursor are shown, and how many milliseconds the host may wait
 * before the picture next changes.
 */
#include "host/common/blink.h"

#include <gtest/gtest.h>

namespace hdy {
namespace {

TEST(Blink, CursorAndTextHaveTheirOwnHalfCycles) {
  struct Case {
    uint64_t ms;
    bool text_on, cursor_on;
  };
  // The cursor flips every 250 ms, the text every 500 ms.
  for (const Case c : {Case{0, true, true}, Case{249, true, true}, Case{250, true, false},
                       Case{500, false, true}, Case{750, false, false}, Case{1000, true, true}}) {
    const BlinkPhase phase = blink_phase_at(c.ms);
    EXPECT_EQ(phase.text_on, c.text_on) << c.ms;
    EXPECT_EQ(phase.cursor_on, c.cursor_on) << c.ms;
  }
}

Display text_display(uint16_t cursor_shape) {
  Display display;
  display.text.cursor_shape = cursor_shape;
  return display;
}

TEST(Blink, AVisibleCursorWakesTheHostAtItsNextChange) {
  // At 100 the cursor's next flip is at 250, so 150 remain; at exactly 250 it has just flipped and
  // a full 250 remain.
  EXPECT_EQ(next_blink_change(text_display(0x0607), 100), 150);
  EXPECT_EQ(next_blink_change(text_display(0x0607), 250), 250);
}

TEST(Blink, ABlinkingCellWakesTheHostAtTheTextsNextChange) {
  Display display = text_display(0x2000);
  // Bit 7 of the attribute byte 0x8F makes this one cell blink; the cursor is hidden, so the wait
  // runs to 500.
  display.text.cells[1234] = 0x8F41;
  EXPECT_EQ(next_blink_change(display, 100), 400);
}

TEST(Blink, NothingBlinkingNeedsNoWakeUp) {
  EXPECT_EQ(next_blink_change(text_display(0x2000), 100), -1);
  Display graphics = text_display(0x0607);
  graphics.graphics = true;
  EXPECT_EQ(next_blink_change(graphics, 100), -1);
}

}  // namespace
}  // namespace hdy
