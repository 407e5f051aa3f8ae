// Help: the two pages, the keys that close them, and the cursor afterwards.
#include "machine/machine.h"
#include "modes/modes.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/golden.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"
#include "textui/cursor.h"
#include "textui/textui_state.h"

namespace hdy {
namespace {

// The screen's 25 rows, one line each.
std::string page_text(const TextScreen& s) {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += screen_row(s, row) + "\n";
  return text;
}

// Leaves a small text window, white on blue and an unusual cursor shape behind, so that the tests
// can tell whether Help restores that shape and goes back to the whole screen.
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
  // Each snap is queued ahead of the key that closes its page, so it catches that page while Help
  // waits for the key.
  host.snap("one").key(bios::enter).snap("two").key(bios::enter);
  help_screens();
  const TextScreen &one = host.snapshot("one").text, &two = host.snapshot("two").text;
  test::expect_golden("help_page_1.txt", page_text(one));
  test::expect_golden("help_page_2.txt", page_text(two));
  for (const TextScreen* s : {&one, &two}) {
    EXPECT_EQ(s->cursor_shape, hidden_cursor_shape);
    // Foreground 15 and background 1 from SetUp give 1 << 4 | 15 = 0x1F. Both corners lie outside
    // the window set there, so the colour must reach beyond it.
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
  // With SetUp's window still in force this would land inside the box that starts at column 30,
  // row 5; character() counts from 0, so (0, 0) is the top left corner.
  cputs("x");
  EXPECT_EQ(s.character(0, 0), 'x') << "the window is the whole screen";
}

struct ClosingCase {
  const char* name;
  std::vector<uint16_t> typed_together;  // closes page one
};

class HelpClosingTest : public HelpTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(HelpClosingTest, OneKeyClosesOnePageAndKeysTypedAheadGoWithIt) {
  // The burst has to count as one keypress: if any of its keys stayed queued, it would close page
  // two before the picture is taken.
  host.burst(GetParam().typed_together).snap("two").key(bios::esc);
  help_screens();
  test::expect_golden("help_page_2.txt", page_text(host.snapshot("two").text));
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
  // The whole program runs here, so its configuration and an empty dictionary are written before
  // it starts.
  dir.write("HDY.CFG", test::config_file_bytes(test::preset_config(Adapter::vga)));
  dir.write("LS1D.DCT", "");
  ScriptedHost host;
  for (uint16_t k : GetParam().keys) host.key(k);
  // Down closes page one, Enter closes page two, and E then ends the program from the menu, which
  // gives the exit code 0.
  host.snap("page one").key(bios::down).snap("page two").key(bios::enter).type("E");
  EXPECT_EQ(run_handory(host), 0);
  EXPECT_EQ(screen_text(host.snapshot("page one").text, 1, 4, 9), " Letters:");
  EXPECT_EQ(screen_text(host.snapshot("page two").text, 1, 4, 6), " Help:");
  // If Help left the cursor hidden, the menu would save the hidden shape at its next selection and
  // this would differ.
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
