// The list of settings: its layout, the value column, the label that stands in for the title,
// and values no table has a name for.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "config/setup_tables.h"
#include "tests/setup/setup_fixture.h"

namespace hdy {
namespace {

using SetupScreen = SetupFixture;

TEST_F(SetupScreen, DrawsTitleFrameLabelsHintAndValues) {
  host.snap("list");
  run_setup();
  EXPECT_EQ(text("list", 17, 2, 15), "**  Handory  **");
  EXPECT_EQ(text("list", 17, 24, 45), "Use arrow keys to select, then press <ENTER>.");
  // Positions in character() count from 0: (14, 2) is screen column 15, row 3, where the window
  // starts. The text() calls around it count from 1.
  const TextScreen& s = host.snapshot("list").text;
  EXPECT_EQ(s.character(14, 2), 0xC9);
  EXPECT_EQ(s.character(56, 2), 0xBB);
  EXPECT_EQ(s.character(56, 21), 0xBC);
  EXPECT_EQ(s.character(14, 21), 0xC8);
  EXPECT_EQ(text("list", 25, 4, 19), "     S E T U P     ");
  EXPECT_EQ(attribute("list", 25, 4), highlight_pair);
  for (int item = 1; item <= setup_item_count; ++item)
    EXPECT_EQ(text("list", label_column, item_row(item), int(std::strlen(setup_labels[item - 1]))),
              setup_labels[item - 1]);
  EXPECT_EQ(text("list", 21, 20, 29), "  Press <ESC> when finished. ");
  // The values of a start without HDY.CFG, in item order. A blank after a name checks that it ends
  // there, so that YELLOW followed by leftover letters would fail.
  const char* values[] = {"WHITE ", "BLUE  ",  "YELLOW ", "MAGENTA ", "YELLOW ", "BLACK",
                          "1",      "HDY.TXT", "3",       "0.5",      "CGA ",    "RIGHT"};
  for (int item = 1; item <= setup_item_count; ++item)
    EXPECT_EQ(value_shown("list", item, int(std::strlen(values[item - 1]))), values[item - 1])
        << item;
  // The bar covers the label only: the value beside it on the same row keeps the normal colours.
  EXPECT_EQ(bar_entry("list", label_column, item_row, setup_item_count), 1);
  EXPECT_EQ(attribute("list", value_column, item_row(1)), normal_pair);
}

// Nine Downs lead to item 10. Its label with a blank on each side is 19 characters wide, the same
// as the title it replaces, so the highlight runs from column 25 to 43 and column 44 is back in
// normal colours.
TEST_F(SetupScreen, TheChosenItemsLabelStandsInForTheTitle) {
  down(9);
  host.key(bios::enter).snap("editor").key(bios::esc);
  run_setup();
  EXPECT_EQ(text("editor", 25, 4, 22), " Display - Seconds    ");
  EXPECT_EQ(attribute("editor", 25, 4), highlight_pair);
  EXPECT_EQ(attribute("editor", 44, 4), normal_pair);
}

// Here the space bar does what Enter does, and as the letters have not moved the bar it opens item
// 1. Column 60, row 3 is where the corner of a picker box would stand.
TEST_F(SetupScreen, LettersChooseNoItemButTheSpaceBarChoosesTheFirst) {
  host.type("TtHd").snap("letters").key(bios::space).snap("space").key(bios::esc);
  run_setup();
  EXPECT_EQ(text("letters", 60, 3, 1), " ");  // no picker box
  EXPECT_EQ(text("space", 25, 4, 12), " Text Color ");
  EXPECT_EQ(text("space", entry_column, entry_row(1), 6), "BLACK ");
}

// The place of the bar lasts within one visit only. Each run_setup is a whole visit, so the keys
// of the second are scripted after the first has returned.
TEST_F(SetupScreen, TheBarComesBackOnTheItemLastUsedAndNextVisitStartsOnTheFirst) {
  down(3);
  host.key(bios::enter).key(bios::esc).snap("back");
  run_setup();
  host.snap("again");
  run_setup();
  EXPECT_EQ(bar_entry("back", label_column, item_row, setup_item_count), 4);
  EXPECT_EQ(bar_entry("again", label_column, item_row, setup_item_count), 1);
}

struct StrangeValue {
  const char* name;
  // Called in the test body and not when the cases are listed, because SetUp fills in the defaults
  // first and would overwrite anything set earlier.
  std::function<void()> set;
  int item;
  std::string shown;
};

class SetupStrangeValues : public SetupFixture,
                           public ::testing::WithParamInterface<StrangeValue> {};

// Values a foreign HDY.CFG can hold show plainly, and the value after them stays blank.
TEST_P(SetupStrangeValues, ShowAsPlainNumbersOrText) {
  GetParam().set();
  host.snap("list");
  run_setup();
  const std::string& shown = GetParam().shown;
  // Reads one character more than expected, so a number with an extra digit or a name that runs on
  // fails. Times are rounded to a tenth of a second: 65535 ms shows as 65.5 and 699 ms as 0.7. A
  // CGA hand colour of 14 has no name in the three-colour list and shows as a number.
  EXPECT_EQ(value_shown("list", GetParam().item, int(shown.size()) + 1), shown + " ");
}

INSTANTIATE_TEST_SUITE_P(
    Values, SetupStrangeValues,
    ::testing::Values(
        StrangeValue{"TextColor200", [] { config.text_color = 200; }, 1, "200"},
        StrangeValue{"NegativeBackground", [] { config.text_background = -3; }, 2, "-3"},
        StrangeValue{"CgaHandColorAbove3", [] { config.hand_color = 14; }, 5, "14"},
        StrangeValue{"CgaHandBackground", [] { config.hand_background = 5; }, 6, "5"},
        StrangeValue{"VgaHandColor",
                     [] { config.graph_driver = AdapterCode(9), config.hand_color = 13; }, 5,
                     "LIGHTMAGENTA"},
        StrangeValue{"NegativeHandSize", [] { config.hand_size = -4; }, 9, "-4"},
        StrangeValue{"WordsSetting9", [] { config.words_setting = WordsSetting(9); }, 7, "9"},
        StrangeValue{"DriverZero", [] { config.graph_driver = AdapterCode(0); }, 11, "0"},
        StrangeValue{"Driver7", [] { config.graph_driver = AdapterCode(7); }, 11, "7"},
        StrangeValue{"NoAdapter", [] { config.graph_driver = AdapterCode(-1); }, 11, "-1"},
        StrangeValue{"Driver300", [] { config.graph_driver = AdapterCode(300); }, 11, "300"},
        StrangeValue{"HandSide2", [] { config.hand_side = HandSide(2); }, 12, "2"},
        StrangeValue{"LongestTime", [] { config.display_ms = 65535; }, 10, "65.5"},
        StrangeValue{"StoredBelowTheTypedTenth", [] { config.display_ms = 699; }, 10, "0.7"},
        StrangeValue{"NameWithoutZeroByte",
                     [] {
                       // Twelve characters with no zero byte to end them. hand_size gets two bytes
                       // of 'M' (0x4D), so that a read running on into it would show letters where
                       // the blank is expected.
                       std::memcpy(config.text_file_name, "ABCDEFGHIJKL", 12),
                           config.hand_size = 0x4D4D;
                     },
                     8, "ABCDEFGHIJKL"},
        StrangeValue{"NameWithControlBytes",
                     [] { std::memcpy(config.text_file_name, "A\a\n\rB\b", 7); }, 8, "A???B?"},
        StrangeValue{"NameWithPath", [] { std::memcpy(config.text_file_name, "../etc/x", 9); }, 8,
                     "../etc/x"}),
    CaseName());

// 200 is 0xC8 and keeps 0x88 under the mask; -1 keeps 7, which goes into the high half as 0x70;
// together they make 0xF8. Row 2 is read because the bar, with colours of its own, lies on row 1.
TEST_F(SetupScreen, ColoursOutsideTheRangeStillDrawAsAttributes) {
  config.text_color = 200;
  config.text_background = -1;
  host.snap("list");
  run_setup();
  EXPECT_EQ(attribute("list", label_column, item_row(2)), 0xF8);  // 200 & 0x8F, -1 & 7
}

}  // namespace
}  // namespace hdy
