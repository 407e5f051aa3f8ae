// The word grid: its screen, the moves of the bar, hot keys, the word shown again after its page,
// and Esc back to the main menu.
#include <gtest/gtest.h>

#include "dict_fixture.h"

namespace hdy {
namespace {

using test::config_file;
using test::highlighted_cell;
using test::numbered_set;

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("HDY.CFG", config_file(Adapter::vga));
    dir.write("LS1D.DCT", numbered_set(50));
    dir.write("LS1S.CHR", test::box_picture_font());
  }
  // Opens the Dictionary from the main menu and moves the bar right `steps` times.
  void open_at(int steps) {
    host.type("D");
    for (int i = 0; i < steps; ++i) host.key(bios::right);
  }
  // Esc back to the main menu, E to leave; the run must end normally.
  void leave_and_run() {
    host.key(bios::esc).type("E");
    ASSERT_EQ(run_handory(host), 0);
  }
  int cell(const std::string& snap) const { return highlighted_cell(host.snapshot(snap).text); }
  TempWorkDir dir;
  ScriptedHost host{Adapter::vga};
};

TEST_F(BrowserTest, TheGridShowsEveryWordInRowsOfFive) {
  open_at(0);
  host.snap("grid");
  leave_and_run();
  const TextScreen& s = host.snapshot("grid").text;
  EXPECT_NE(screen_row(s, 2).find("Handory"), std::string::npos);
  EXPECT_EQ(screen_row(s, 2).substr(0, 4), "    ");
  for (int k = 0; k < 50; ++k) {
    char word[16];
    std::snprintf(word, sizeof word, "W%02d", k);
    EXPECT_EQ(screen_text(s, 2 + 16 * (k % 5), 4 + k / 5, 3), word) << k;
  }
  EXPECT_EQ(screen_text(s, 5, 23, 53), "Use arrow keys to highlight sign, then press <ENTER>.");
  EXPECT_EQ(screen_text(s, 5, 24, 18), "<ESC> - main menu.");
  EXPECT_EQ(screen_row(s, 14), std::string(80, ' '));
  EXPECT_EQ(cell("grid"), 0);
  EXPECT_EQ(attribute_at(s, 18, 4), 0x1F);  // the other words in the normal pair
  EXPECT_EQ(s.cursor_shape, 0x2000);
}

struct Move {
  const char* name;
  int from;
  uint16_t key;
  int to;
};

class BrowserMoves : public BrowserTest, public ::testing::WithParamInterface<Move> {};

TEST_P(BrowserMoves, GoWhereTheGridRuleSays) {
  open_at(GetParam().from);
  host.snap("before").key(GetParam().key).snap("after");
  leave_and_run();
  EXPECT_EQ(cell("before"), GetParam().from);
  EXPECT_EQ(cell("after"), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Keys, BrowserMoves,
                         ::testing::Values(Move{"UpFromTheFirstWord", 0, bios::up, 49},
                                           Move{"UpFromTheTopRow", 3, bios::up, 47},
                                           Move{"UpInsideAColumn", 12, bios::up, 7},
                                           Move{"DownFromTheLastWord", 49, bios::down, 0},
                                           Move{"DownFromTheBottomRow", 45, bios::down, 1},
                                           Move{"DownInsideAColumn", 7, bios::down, 12},
                                           Move{"LeftFromTheFirstWord", 0, bios::left, 49},
                                           Move{"RightFromTheLastWord", 49, bios::right, 0},
                                           Move{"LeftInsideARow", 8, bios::left, 7},
                                           Move{"FOneIsIgnored", 8, bios::f1, 8},
                                           Move{"AnUnusedKeyIsIgnored", 8, bios::home, 8}),
                         test::CaseName());

TEST_F(BrowserTest, FOneShowsNoHelpAndKeepsTheGrid) {
  open_at(2);
  host.key(bios::f1).snap("after");
  leave_and_run();
  const Display& d = host.snapshot("after");
  EXPECT_FALSE(d.graphics);
  EXPECT_EQ(screen_text(d.text, 5, 24, 18), "<ESC> - main menu.");
}

TEST_F(BrowserTest, AHotKeyShowsTheFirstWordWithThatInitialAtOnce) {
  dir.write("LS1D.DCT", test::dict_record('A', "APPLE") + test::dict_record('A', "BALL") +
                            test::dict_record('A', "CAT") + test::dict_record('A', "COW") +
                            test::dict_record('A', "DOG"));
  open_at(4);
  host.type("c").snap("page").type("x").snap("back");
  leave_and_run();
  EXPECT_TRUE(host.snapshot("page").graphics);
  EXPECT_EQ(cell("back"), 2);
}

TEST_F(BrowserTest, AfterASignPageTheWordShownIsHighlightedAndANewVisitStartsAtTheFirst) {
  open_at(7);
  host.key(bios::enter).snap("page").type("x").snap("back").key(bios::esc).type("D").snap("again");
  leave_and_run();
  EXPECT_TRUE(host.snapshot("page").graphics);
  EXPECT_FALSE(host.snapshot("back").graphics);
  EXPECT_EQ(cell("back"), 7);
  EXPECT_EQ(cell("again"), 0);
}

TEST_F(BrowserTest, TheSignPagesKeyIsNotDrainedButEscOnTheGridIs) {
  open_at(0);
  host.key(bios::enter).burst({bios_key_for('x'), bios::right}).snap("moved");
  host.burst({bios::esc, bios_key_for('L')}).snap("menu").type("E");
  ASSERT_EQ(run_handory(host), 0);
  EXPECT_EQ(cell("moved"), 1);  // the page took x; Right reached the grid
  const Display& menu = host.snapshot("menu");
  EXPECT_FALSE(menu.graphics);  // L was discarded, not taken for Letters
  EXPECT_NE(screen_row(menu.text, 2).find("Handory"), std::string::npos);
  EXPECT_EQ(screen_text(menu.text, 35, 10, 10), "Dictionary");
}

// The page takes the whole key that closes it: of an extended key both codes, so the grid sees
// nothing of it and the next Enter opens a page that waits for its own key.
struct NamedKey {
  const char* name;
  uint16_t key;
};

class ClosingKey : public BrowserTest, public ::testing::WithParamInterface<NamedKey> {};

TEST_P(ClosingKey, LeavesNothingForTheGrid) {
  open_at(3);
  host.key(bios::enter).key(GetParam().key).snap("back").key(bios::enter).snap("page").type("x");
  host.snap("after");
  leave_and_run();
  EXPECT_FALSE(host.snapshot("back").graphics);
  EXPECT_EQ(cell("back"), 3);
  EXPECT_TRUE(host.snapshot("page").graphics);
  EXPECT_EQ(cell("after"), 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKey,
                         ::testing::Values(NamedKey{"right", bios::right},
                                           NamedKey{"left", bios::left},
                                           NamedKey{"down", bios::down}, NamedKey{"f1", bios::f1},
                                           NamedKey{"f12", bios::f12},
                                           NamedKey{"x", bios_key_for('x')}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(BrowserTest, KeysTypedAfterTheClosingExtendedKeyReachTheGrid) {
  open_at(0);
  host.key(bios::enter).burst({bios::right, bios::right}).snap("moved");
  leave_and_run();
  EXPECT_EQ(cell("moved"), 1);  // the first Right closed the page, the second moved the bar
}

// A set of fewer than 50 words: a vertical move goes on past the empty cells to the next word in
// its direction, so the bar never rests on an empty cell.
struct ShortMove {
  const char* name;
  int count, from;
  uint16_t key;
  int to;
};

class ShortSetMoves : public BrowserTest, public ::testing::WithParamInterface<ShortMove> {};

TEST_P(ShortSetMoves, SkipEmptyCells) {
  dir.write("LS1D.DCT", numbered_set(GetParam().count));
  open_at(GetParam().from);
  host.key(GetParam().key).snap("after");
  leave_and_run();
  EXPECT_EQ(cell("after"), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortSetMoves,
    ::testing::Values(ShortMove{"DownFromTheLastRowWrapsToTheNextColumn", 7, 4, bios::down, 0},
                      ShortMove{"DownBelowTheLastWord", 7, 3, bios::down, 4},
                      ShortMove{"UpFromTheTopRow", 7, 0, bios::up, 4},
                      ShortMove{"UpIntoAColumnEndingEarly", 7, 2, bios::up, 6},
                      ShortMove{"RightWrapsOverTheWordCount", 7, 6, bios::right, 0},
                      ShortMove{"OneWordStays", 1, 0, bios::down, 0}),
    test::CaseName());

TEST_F(BrowserTest, ASetWithoutWordsShowsTheScreenAndLeavesOnEsc) {
  dir.write("LS1D.DCT", "");
  open_at(0);
  host.key(bios::enter).key(bios::down).snap("grid");
  leave_and_run();
  const TextScreen& s = host.snapshot("grid").text;
  EXPECT_FALSE(host.snapshot("grid").graphics);
  EXPECT_EQ(screen_text(s, 5, 23, 53), "Use arrow keys to highlight sign, then press <ENTER>.");
  for (int row = 4; row <= 13; ++row) EXPECT_EQ(screen_row(s, row), std::string(80, ' '));
}

TEST_F(BrowserTest, AFiftyFirstWordTakesTheMenusLastPlaceAndNoFurtherOneIsOffered) {
  dir.write("LS1D.DCT", numbered_set(52));
  open_at(0);
  host.key(bios::left).key(bios::left).snap("grid");
  leave_and_run();
  const TextScreen& s = host.snapshot("grid").text;
  EXPECT_EQ(screen_text(s, 2, 14, 3), "W50");
  EXPECT_EQ(screen_text(s, 18, 14, 3), "   ");
  EXPECT_EQ(cell("grid"), 49);
}

}  // namespace
}  // namespace hdy
