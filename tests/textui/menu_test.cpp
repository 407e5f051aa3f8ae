// The menu engine: list and grid moves, hot keys, F1, Esc and the cursor shape.
#include "textui/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "config/config_colors.h"
#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "tests/support/program_start.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/textui_state.h"

namespace hdy {
namespace {

// Keys and snapshots are queued on the scripted host before menu_select is called, because the
// call returns only once a key chooses an item or leaves the menu. A snapshot keeps the screen as
// it stood at its place among the keys. menu_select counts items from 1, highlighted() from 0.
class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_machine(host);
    config_defaults();
  }
  // The labels are kept in a member so that the pointers given to menu_add_item stay valid until
  // the next menu is built.
  void list_of(const std::vector<std::string>& labels) {
    labels_ = labels;
    menu_clear(color_pairs());
    for (size_t i = 0; i < labels_.size(); ++i) menu_add_item(int(i) + 2, 4, labels_[i].c_str());
  }
  void grid_of(int count) {
    labels_.clear();
    for (int i = 0; i < count; ++i) labels_.push_back(std::string("W").append(std::to_string(i)));
    menu_clear(color_pairs());
    // The items are added in a second loop because push_back may move the strings and leave
    // earlier c_str pointers dangling. Item index 7 goes to row 5, column 34.
    for (int i = 0; i < count; ++i)
      menu_add_item(4 + i / 5, 2 + 16 * (i % 5), labels_[size_t(i)].c_str());
  }
  // The item highlighted while the engine waits, read from the bar's colours.
  int highlighted(const std::string& snap) {
    const TextScreen& s = host.snapshot(snap).text;
    for (int i = 0; i < textui_state.menu_table.item_count; ++i)
      if (attribute_at(s, textui_state.menu_table.item_columns[i],
                       textui_state.menu_table.item_rows[i]) == 0x5E)
        return i;
    return -1;
  }
  ScriptedHost host;
  std::vector<std::string> labels_;
};

const std::vector<std::string> main_labels = {"Letters",    "Words", "Textfile",  "Quiz",
                                              "Dictionary", "Setup", "Help (F1)", "Exit"};

TEST_F(MenuTest, ListWrapsUpAndDownAndIgnoresLeftRight) {
  list_of(main_labels);
  host.key(bios::up)
      .snap("up")
      .key(bios::down)
      .snap("down")
      .key(bios::left)
      .key(bios::right)
      .snap("lr")
      .key(bios::enter);
  EXPECT_EQ(menu_select(1, list_mode, 1), 1);
  EXPECT_EQ(highlighted("up"), 7);
  EXPECT_EQ(highlighted("down"), 0);
  EXPECT_EQ(highlighted("lr"), 0);
}

TEST_F(MenuTest, HotKeysChooseTheFirstMatchingItemInEitherCase) {
  struct Case {
    std::string key;
    int result;
  };
  for (const Case& c : {Case{"l", 1}, Case{"L", 1}, Case{"e", 8}, Case{"h", 7}, Case{"d", 5}}) {
    list_of(main_labels);
    // The two downs move the highlight from item 4 to item 6, so the expected results can come
    // only from the letter.
    host.key(bios::down).key(bios::down).type(c.key);
    EXPECT_EQ(menu_select(4, list_mode, 1), c.result) << c.key;
  }
  list_of({"Same", "Second", " blank"});
  // No label starts with x, so that key is passed over; s fits two labels and takes the first,
  // though the highlight is on the third.
  host.type("xs");
  EXPECT_EQ(menu_select(3, list_mode, 0), 1);
  // A leading blank is a hot key like any other first character.
  host.key(bios::space);
  EXPECT_EQ(menu_select(1, list_mode, 0), 3);
}

// The case fold covers exactly a to z: 'a' and 'z' find their capitals, while '`' and '{', the
// characters beside them, fold to nothing and leave Enter to choose the highlighted item.
TEST_F(MenuTest, HotKeysFoldExactlyTheLettersAToZ) {
  struct Case {
    std::string key;
    int result;
    bool chooses;  // false: the key is passed over and Enter chooses
  };
  for (const Case& c :
       {Case{"z", 2, true}, Case{"a", 1, true}, Case{"`", 1, false}, Case{"{", 1, false}}) {
    // The at sign and the square bracket lie 0x20 below the backquote and the brace, just as A
    // lies below a. A fold reaching one character too far would choose item 3 or 4 here instead of
    // 1.
    list_of({"Alpha", "Zulu", "@ at", "[ bracket"});
    host.type(c.key);
    if (!c.chooses) host.key(bios::enter);
    EXPECT_EQ(menu_select(1, list_mode, 0), c.result) << c.key;
  }
}

TEST_F(MenuTest, F1ReturnsOnlyWhereAllowed) {
  list_of(main_labels);
  host.key(bios::f1);
  EXPECT_EQ(menu_select(3, list_mode, 1), key_f1);
  // Where F1 is not allowed it is passed over: the highlight stays on the fourth item, and Esc
  // then gives 0.
  host.key(bios::down).key(bios::f1).snap("after f1").key(bios::esc);
  EXPECT_EQ(menu_select(3, list_mode, 0), 0);
  EXPECT_EQ(highlighted("after f1"), 3);
}

TEST_F(MenuTest, StartOutsideTheItemsStartsOnTheFirst) {
  // 9 is one past the eight items, and 315 is key_f1, 256 + 0x3B, which menu_select itself can
  // return, so handing that result back as the next start is covered too.
  for (int start : {0, 9, 315, -1}) {
    list_of(main_labels);
    host.key(bios::enter);
    EXPECT_EQ(menu_select(start, list_mode, 1), 1) << start;
  }
}

TEST_F(MenuTest, CursorIsHiddenDuringTheSelectionAndPutBackAfter) {
  list_of(main_labels);
  set_cursor_shape(0x0D0E);
  host.snap("during").key(bios::esc);
  EXPECT_EQ(menu_select(1, list_mode, 1), 0);
  EXPECT_EQ(host.snapshot("during").text.cursor_shape, hidden_cursor_shape);
  EXPECT_EQ(get_cursor_shape(), 0x0D0E);
  EXPECT_EQ(textui_state.saved_cursor_shape, 0x0D0E);
}

TEST_F(MenuTest, ChosenItemIsShownInTheNormalPair) {
  list_of(main_labels);
  host.key(bios::down).key(bios::enter);
  EXPECT_EQ(menu_select(1, list_mode, 1), 2);
  EXPECT_EQ(attribute_at(machine_display().text, 4, 3), 0x1F);
}

TEST_F(MenuTest, GridMovesWalkColumnsAndRows) {
  struct Case {
    int from;
    uint16_t key;
    int to;
  };
  // The grid is ten rows of five cells. Down adds 5, and from the foot of a column goes to the
  // head of the next, so 45 gives 1. Up is the reverse: 3 gives 47. Left and right step by one
  // across the row ends, so 5 gives 4, and cells 0 and 49 are neighbours.
  for (const Case& c : {Case{0, bios::up, 49}, Case{3, bios::up, 47}, Case{1, bios::up, 45},
                        Case{49, bios::down, 0}, Case{45, bios::down, 1}, Case{7, bios::down, 12},
                        Case{12, bios::up, 7}, Case{0, bios::left, 49}, Case{49, bios::right, 0},
                        Case{5, bios::left, 4}}) {
    grid_of(50);
    host.key(c.key).key(bios::enter);
    EXPECT_EQ(menu_select(c.from + 1, grid_mode, 0), c.to + 1) << c.from << " " << c.key;
  }
}

// Moves follow the full grid of fifty cells and pass over the empty ones: up from cell 0 leads to
// 49, 44 and so on to 14, and first meets a word at 9.
TEST_F(MenuTest, SmallGridNeverRestsOnAnEmptyCell) {
  grid_of(12);  // cells 12-49 are empty
  for (uint16_t key : {bios::up, bios::down}) {
    for (int from = 0; from < 12; ++from) {
      host.key(key).key(bios::enter);
      const int chosen = menu_select(from + 1, grid_mode, 0);
      EXPECT_GE(chosen, 1);
      EXPECT_LE(chosen, 12);
    }
  }
  host.key(bios::up).key(bios::enter);
  EXPECT_EQ(menu_select(1, grid_mode, 0), 10);  // the bottom word of the last column: W9
}

TEST_F(MenuTest, TableHoldsAtMostFiftyOneItems) {
  grid_of(51);
  menu_add_item(20, 2, "extra");
  EXPECT_EQ(textui_state.menu_table.item_count, 51);
  // Item 51 is a valid start. Were it replaced by the first item, down would give 6 and not 1.
  host.key(bios::down).key(bios::enter);
  EXPECT_EQ(menu_select(51, grid_mode, 0), 1);
}

TEST_F(MenuTest, EmptyMenuWaitsForEsc) {
  menu_clear(color_pairs());
  host.key(bios::enter).type("a").key(bios::down).key(bios::esc);
  EXPECT_EQ(menu_select(1, grid_mode, 0), 0);
}

TEST_F(MenuTest, ReadKeyGivesAsciiOrScanCodePlus256) {
  // The high byte is the scan code, the low byte the ASCII code. A low byte of 0 gives the scan
  // code plus 256, so 0x4800 becomes 0x48 + 256 = 328; otherwise the low byte alone is the result,
  // 0x61 for 0x1E61.
  host.key(0x1E61).key(0x4800).key(0x3B00).key(0x011B);
  EXPECT_EQ(read_key(), 'a');
  EXPECT_EQ(read_key(), key_up);
  EXPECT_EQ(read_key(), key_f1);
  EXPECT_EQ(read_key(), key_esc);
}

}  // namespace
}  // namespace hdy
