// Help: the two pages, the keys that close them, and the cursor afterwards.
#include "machine/machine.h"
#include "modes/modes.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/textui_state.h"

namespace hdy {
namespace {

struct PageLine {
  int row;
  const char* text;
};

const PageLine page_one[] = {
    {4, " Letters:     Press a key, see the sign for that letter."},
    {5, "              (Letters A - Z.  Numbers 1 - 9.)"},
    {7, " Words:       Type a word(s) followed by <ENTER> and see the finger spelling."},
    {9, " Textfile:    View text file specified in Setup via finger spelling."},
    {10, "              Textfile should be in the current directory."},
    {12, " Quiz:        Program displays a letter for you to identify."},
    {13, "              'Beeps' until you get it right."},
    {15, " Dictionary:  Use arrow keys to highlight words.  Then press <ENTER>"},
    {16, "              to view the sign for that word."},
    {18, " Setup:       Configure the program to your preferences."},
};

const PageLine page_two[] = {
    {4, " Help:        View help file. (You are here)."},
    {6, " Exit:        Quit and return to DOS."},
    {8, " ESC:         Quit from within any selection."},
    {12, " To return Handory to its"},
    {13, " default configuration, delete the file HDY.CFG."},
    {18, " Handory"},
};

// Each line stands from column 1 with nothing after it; every other row but 2 and 25 is blank.
template <size_t N>
void expect_page(const TextScreen& s, const PageLine (&lines)[N], int credit_rows_from) {
  for (int row = 1; row <= 25; ++row) {
    SCOPED_TRACE(row);
    const PageLine* line = nullptr;
    for (const PageLine& l : lines)
      if (l.row == row) line = &l;
    const std::string text = screen_row(s, row);
    if (line) {
      EXPECT_EQ(text, std::string(line->text) + std::string(80 - strlen(line->text), ' '));
    } else if (row == 2) {
      EXPECT_EQ(text.substr(0, 11), "   Handory ") << "the credits line from column 4";
    } else if (row == 25) {
      EXPECT_EQ(text, "   Press any key to continue..." + std::string(49, ' '));
    } else if (row >= credit_rows_from && row < credit_rows_from + 3) {
      EXPECT_EQ(text[0], ' ');
      EXPECT_NE(text[1], ' ') << "a credit line after one blank";
    } else {
      EXPECT_EQ(text, std::string(80, ' '));
    }
  }
}

class HelpTest : public ModeTest {
 protected:
  void SetUp() override {
    start(Adapter::vga);
    window(30, 5, 50, 14);  // as the main menu's box leaves it
    textcolor(15), textbackground(1);
    textui_state.saved_cursor_shape = 0x0B0C;
  }
};

TEST_F(HelpTest, ShowsBothPagesInTheNormalColoursWithTheCursorHidden) {
  host.snap("one").key(bios::enter).snap("two").key(bios::enter);
  help_screens();
  const TextScreen &one = host.snapshot("one").text, &two = host.snapshot("two").text;
  expect_page(one, page_one, 99);
  expect_page(two, page_two, 19);
  EXPECT_EQ(screen_row(one, 2), screen_row(two, 2));
  for (const TextScreen* s : {&one, &two}) {
    EXPECT_EQ(s->cursor_shape, hidden_cursor_shape);
    EXPECT_EQ(attribute_at(*s, 1, 1), 0x1F);
    EXPECT_EQ(attribute_at(*s, 80, 25), 0x1F);
  }
}

TEST_F(HelpTest, AfterwardsTheScreenIsClearAndTheCursorHasTheShapeTheMenuSaw) {
  host.key(bios::enter).key(bios::enter);
  help_screens();
  const TextScreen& s = machine_display().text;
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen_row(s, row), std::string(80, ' '));
  EXPECT_EQ(s.cursor_shape, 0x0B0C);
  cputs("x");
  EXPECT_EQ(s.character(0, 0), 'x') << "the window is the whole screen";
}

struct ClosingCase {
  const char* name;
  std::vector<uint16_t> typed_together;  // closes page one
};

class HelpClosingTest : public HelpTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(HelpClosingTest, OneKeyClosesOnePageAndKeysTypedAheadGoWithIt) {
  host.burst(GetParam().typed_together).snap("two").key(bios::esc);
  help_screens();
  expect_page(host.snapshot("two").text, page_two, 19);
  EXPECT_EQ(host.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpClosingTest,
    ::testing::Values(ClosingCase{"arrow", {bios::up}}, ClosingCase{"function_key", {bios::f1}},
                      ClosingCase{"typed_ahead",
                                  {bios_key_for('a'), bios::enter, bios::esc, bios::down}},
                      ClosingCase{"arrow_then_more", {bios::down, bios::right, bios_key_for('x')}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Through the main menu: however Help is reached, the menu's next selection begins with the
// shape the cursor had before, so the menu saves that shape again.
struct RouteCase {
  const char* name;
  std::vector<uint16_t> keys;
};

class HelpRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(HelpRouteTest, TheMenuFindsTheCursorAsItWasBeforeHelp) {
  TempWorkDir dir;
  dir.write("HDY.CFG", test::config_file_bytes(test::preset_config(Adapter::vga)));
  dir.write("LS1D.DCT", "");
  ScriptedHost host;
  for (uint16_t k : GetParam().keys) host.key(k);
  host.snap("page one").key(bios::down).snap("page two").key(bios::enter).type("E");
  EXPECT_EQ(run_handory(host), 0);
  EXPECT_EQ(screen_text(host.snapshot("page one").text, 1, 4, 9), " Letters:");
  EXPECT_EQ(screen_text(host.snapshot("page two").text, 1, 4, 6), " Help:");
  EXPECT_EQ(textui_state.saved_cursor_shape, 0x0607);
  EXPECT_EQ(machine_display().text.cursor_shape, 0x0607);
}

INSTANTIATE_TEST_SUITE_P(Routes, HelpRouteTest,
                         ::testing::Values(RouteCase{"f1", {bios::f1}},
                                           RouteCase{"hot_key", {bios_key_for('h')}},
                                           RouteCase{"enter", {bios::up, bios::up, bios::enter}}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace hdy
