// The text console: windows, wrapping and scrolling, control codes, colours, save and restore,
// keys and the cursor shape.
#include "textui/console/console.h"

#include <gtest/gtest.h>

#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "shell/program_state.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { power_on(host); }
  const TextScreen& screen() { return machine_display().text; }
  ScriptedHost host;
};

TEST_F(ConsoleTest, OutputWrapsAtTheWindowEdgeAndScrollsOnlyTheWindow) {
  cputs("outside");
  window(10, 5, 14, 6);
  cputs("abcdefghijkl");  // 5 a row: "abcde" scrolls away, "fghij" then "kl"
  EXPECT_EQ(screen_text(screen(), 10, 5, 5), "fghij");
  EXPECT_EQ(screen_text(screen(), 10, 6, 5), "kl   ");
  EXPECT_EQ(screen_text(screen(), 1, 1, 7), "outside");
  EXPECT_EQ(screen_text(screen(), 15, 5, 1), " ");
  EXPECT_EQ(wherex(), 3);
  EXPECT_EQ(wherey(), 2);
}

TEST_F(ConsoleTest, ControlCodesMoveWithoutWriting) {
  window(5, 3, 30, 10);
  gotoxy(4, 2);
  cputs("ab\ncd");  // line feed keeps the column
  EXPECT_EQ(screen_text(screen(), 8, 4, 2), "ab");
  EXPECT_EQ(screen_text(screen(), 10, 5, 2), "cd");
  cputs("\rX");  // carriage return goes to the window's left column
  EXPECT_EQ(screen_text(screen(), 5, 5, 1), "X");
  cputs("\b\bY");  // backspace steps back without erasing, never past the left edge
  EXPECT_EQ(screen_text(screen(), 5, 5, 1), "Y");
  cputs("\a\a");
  EXPECT_EQ(host.bells(), 2);
  EXPECT_EQ(screen_text(screen(), 6, 5, 2), "  ");
}

TEST_F(ConsoleTest, GotoxyOutsideTheWindowLeavesTheCursor) {
  window(10, 10, 20, 12);
  gotoxy(3, 2);
  for (auto [x, y] : {std::pair{0, 1}, {12, 1}, {1, 4}, {1, 0}}) {
    gotoxy(x, y);
    EXPECT_EQ(wherex(), 3);
    EXPECT_EQ(wherey(), 2);
  }
  EXPECT_EQ(screen().cursor_column, 11);
  EXPECT_EQ(screen().cursor_row, 10);
}

TEST_F(ConsoleTest, ClrscrFillsTheWindowInTheCurrentColours) {
  textcolor(14);
  textbackground(13);  // only the low three bits of a background count: 5
  window(2, 2, 4, 3);
  cputs("xyz");
  clrscr();
  EXPECT_EQ(screen_text(screen(), 2, 2, 3), "   ");
  EXPECT_EQ(attribute_at(screen(), 4, 3), 0x5E);
  EXPECT_EQ(attribute_at(screen(), 5, 3), 0x07);
  EXPECT_EQ(wherex(), 1);
  EXPECT_EQ(wherey(), 1);
}

TEST_F(ConsoleTest, ColoursKeepBlinkAndReduceLargeNumbers) {
  textcolor(0x8C);  // blink + light red
  textbackground(6);
  putch('a');
  textcolor(200);  // out of range: what an attribute can hold
  putch('b');
  EXPECT_EQ(attribute_at(screen(), 1, 1), 0xEC);
  EXPECT_EQ(attribute_at(screen(), 2, 1), uint8_t(0x60 | (200 & 0x8F)));
}

TEST_F(ConsoleTest, GettextPuttextRestoreCellsExactlyWhateverTheWindow) {
  textcolor(3);
  cputs("12345");
  uint8_t saved[2 * 3 * 2];
  ASSERT_TRUE(gettext(2, 1, 4, 2, saved));
  window(1, 1, 80, 25);
  textcolor(7);
  clrscr();
  window(40, 20, 50, 22);
  ASSERT_TRUE(puttext(2, 1, 4, 2, saved));
  EXPECT_EQ(screen_text(screen(), 1, 1, 5), " 234 ");
  EXPECT_EQ(attribute_at(screen(), 3, 1), 0x03);
  EXPECT_FALSE(gettext(0, 1, 4, 2, saved));
  EXPECT_FALSE(puttext(70, 24, 81, 25, saved));
}

TEST_F(ConsoleTest, GetchSplitsExtendedKeysAndKbhitSeesTheSecondHalf) {
  host.key(0x4800).key(0x1E61);
  EXPECT_EQ(getch(), 0);
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 0x48);
  EXPECT_EQ(getch(), 'a');
}

TEST_F(ConsoleTest, BioskeyGivesTheWholeWord) {
  host.key(0x3B00).key(0x1C0D);
  EXPECT_EQ(bioskey(0), 0x3B00);
  EXPECT_EQ(bioskey(0), 0x1C0D);
}

TEST_F(ConsoleTest, KeysTypedDuringADelayQueueUp) {
  host.key_at(300, 0x1E61).key_at(700, 0x3062);
  EXPECT_FALSE(kbhit());
  delay(500);
  EXPECT_EQ(host.now(), 500u);
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 'a');
  EXPECT_FALSE(kbhit());
  delay(500);
  EXPECT_EQ(host.now(), 1000u);
  EXPECT_EQ(getch(), 'b');
}

// A delay's time runs from when presenting starts, and successive delays are timed on one
// clock: what a slow host takes to present is part of each screen's time, not added to it.
TEST_F(ConsoleTest, SuccessiveDelaysKeepOneClockWhateverPresentingTakes) {
  host.present_takes(40);
  for (int i = 0; i < 1000; ++i) {
    putch('a' + i % 26);
    delay(100);
  }
  EXPECT_EQ(host.now(), 100'000u);
}

// A sign that begins late (its break took long to present) still stays its whole time; the
// break after it is shorter, and the next sign is back on the schedule.
TEST_F(ConsoleTest, ALateSignKeepsItsTimeAndTheNextBreakMakesUpForIt) {
  putch('a');
  delay(100);
  host.present_takes(100);
  machine_touch();
  machine_cleared();  // on screen from 200, when the break should already have ended at 167
  host.present_takes(0);
  putch('b');
  delay(100);
  EXPECT_EQ(host.now(), 300u) << "b shown from 200 for its whole time";
  machine_touch();
  machine_cleared();
  putch('c');
  delay(100);
  EXPECT_EQ(host.now(), 2 * (100 + clear_break_ms) + 100) << "c shown when due, b's break shorter";
}

// A host slower than the delay shows each screen for as long as it takes, never less.
TEST_F(ConsoleTest, APresentSlowerThanTheDelayIsNotMadeUpByTheNextOne) {
  host.present_takes(150);
  putch('a');
  delay(100);
  EXPECT_EQ(host.now(), 150u);
  putch('b');
  delay(100);
  EXPECT_EQ(host.now(), 300u);
  delay(100);
  EXPECT_EQ(host.now(), 400u) << "an unchanged screen costs nothing to present";
}

TEST_F(ConsoleTest, CursorShapeThroughTheVideoBios) {
  REGS regs;
  regs.set_ah(0x03);
  int86(0x10, &regs, &regs);
  EXPECT_EQ(regs.x.cx, 0x0607);
  regs.set_ah(0x01);
  regs.x.cx = 0x2000;
  int86(0x10, &regs, &regs);
  EXPECT_EQ(screen().cursor_shape, 0x2000);
}

TEST_F(ConsoleTest, WritingTheWindowsLastCellScrollsIt) {
  window(1, 1, 3, 2);
  cputs("abcdef");
  EXPECT_EQ(screen_text(screen(), 1, 1, 3), "def");
  EXPECT_EQ(screen_text(screen(), 1, 2, 3), "   ");
}

}  // namespace
}  // namespace hdy
