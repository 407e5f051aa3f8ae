// Pop-up boxes and colour pairs.
#include "textui/box.h"

#include <gtest/gtest.h>

#include "config/config.h"
#include "config/config_colors.h"
#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "tests/support/program_start.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"
#include "textui/textui_state.h"

namespace hdy {
namespace {

// The tests draw through the console calls and read the result from the machine's display. The
// expected attributes rest on config_defaults: 0x1F is text colour 15 on background 1, the normal
// pair, and 0x5E is 14 on 5, the highlight pair.
class BoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_machine(host);
    config_defaults();
  }
  const TextScreen& screen() { return machine_display().text; }
  ScriptedHost host;
};

TEST_F(BoxTest, FrameCoversAllButTheLastColumn) {
  use_normal_colors();
  textbackground(2);
  window(1, 1, 80, 25);
  for (int row = 1; row <= 25; ++row) cputs("");
  gotoxy(1, 5);
  cputs(std::string(79, '#').c_str());
  use_normal_colors();
  open_box(32, 5, 48, 14, 0);
  // character() counts from 0, screen_text and attribute_at from 1, so this is column 32, row 5.
  // The right edge at index 46 is column 47, one short of the 48 asked for.
  EXPECT_EQ(screen().character(31, 4), 0xC9);
  EXPECT_EQ(screen().character(46, 4), 0xBB);
  EXPECT_EQ(screen().character(46, 13), 0xBC);
  EXPECT_EQ(screen().character(31, 13), 0xC8);
  EXPECT_EQ(screen().character(32, 4), 0xCD);
  EXPECT_EQ(screen().character(31, 8), 0xBA);
  EXPECT_EQ(screen().character(46, 8), 0xBA);
  for (int row = 5; row <= 14; ++row) EXPECT_EQ(screen_text(screen(), 48, row, 1), " ") << row;
  EXPECT_EQ(screen_text(screen(), 49, 5, 1), "#");
  EXPECT_EQ(attribute_at(screen(), 40, 8), 0x1F);  // white on blue: the normal pair
}

TEST_F(BoxTest, AlertBoxIsWhiteOnRedUntilTheCallerChanges) {
  open_box(16, 5, 65, 14, 1);
  // Positions now count from the box's corner: 3,3 in a box at 16,5 is column 18, row 7 of the
  // screen.
  gotoxy(3, 3);
  cputs("Error");
  EXPECT_EQ(attribute_at(screen(), 18, 7), 0x4F);
  EXPECT_EQ(attribute_at(screen(), 30, 10), 0x4F);
  use_normal_colors();
  cputs("!");
  EXPECT_EQ(attribute_at(screen(), 23, 7), 0x1F);
}

TEST_F(BoxTest, PuttextBringsBackTheCellsOfTheLastBoxOnly) {
  window(1, 1, 80, 25);
  textcolor(3);
  for (int row = 1; row <= 24; ++row) {
    gotoxy(1, row);
    cputs(std::string(80, char('a' + row % 26)).c_str());
  }
  // This must be a copy, since screen() refers to the live display that the boxes are about to
  // change.
  const auto before = screen().cells;
  open_box(10, 5, 30, 10, 0);
  open_box(12, 6, 40, 12, 1);
  puttext(12, 6, 40, 12, textui_state.screen_save_area);
  for (int row = 6; row <= 12; ++row)
    for (int col = 12; col <= 40; ++col) {
      const size_t i = size_t((row - 1) * 80 + col - 1);
      // The two boxes overlap in columns 12 to 30 and rows 6 to 10. What comes back there belongs
      // to the first box, which was not yet drawn when before was taken.
      const bool under_first_box = row <= 10 && col <= 30;
      if (!under_first_box) {
        EXPECT_EQ(screen().cells[i], before[i]) << col << "," << row;
      }
    }
  EXPECT_EQ(screen().character(9, 4), 0xC9);  // the first box stays
}

TEST_F(BoxTest, ColourPairsFollowTheConfiguration) {
  use_highlight_colors();
  putch('x');
  EXPECT_EQ(attribute_at(screen(), 1, 1), 0x5E);  // yellow on magenta
  // New colours take effect at the next use_normal_colors: background 7 and text 0 make 0x70.
  config.text_color = 0;
  config.text_background = 7;
  use_normal_colors();
  putch('y');
  EXPECT_EQ(attribute_at(screen(), 2, 1), 0x70);
}

}  // namespace
}  // namespace hdy
