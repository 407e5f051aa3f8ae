// Start-up, the title screen, the main menu loop and the exit.
#include <gtest/gtest.h>

#include "machine/machine.h"
#include "render/graphics/detected_adapter.h"
#include "shell/shell.h"
#include "tests/support/config_file.h"
#include "tests/support/run_program.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  // Both files have to be there before run_handory is called. The settings are written as a real
  // HDY.CFG with the CGA preset, so each run reads them as the program would.
  void SetUp() override {
    dir.write("HDY.CFG", test::config_file_bytes(test::preset_config(Adapter::cga)));
    dir.write("LS1D.DCT", "");  // an empty set: the program starts, the grid has no words
  }
  // The item highlighted on the main menu, by the bar's colours (yellow on magenta).
  static std::string highlighted(const Display& d) {
    // The eight items stand on rows 6 to 13. Ten columns are read, so short names come back padded
    // with blanks ("Exit      "); an empty string means that no row has the bar's colours.
    for (int row = 6; row <= 13; ++row)
      if (attribute_at(d.text, 35, row) == 0x5E) return screen_text(d.text, 35, row, 10);
    return "";
  }
  TempWorkDir dir;
  ScriptedHost host;
};

TEST_F(MainMenuTest, TitleScreenAndMenuStandWhereTheyBelong) {
  // The snapshot comes before the E, while the menu is waiting; E then chooses Exit and ends the
  // run.
  host.snap("menu").type("E");
  ASSERT_EQ(run_handory(host), 0);
  const TextScreen& s = host.snapshot("menu").text;
  EXPECT_EQ(screen_text(s, 20, 2, 15), "**  Handory  **");
  EXPECT_EQ(screen_text(s, 39, 16, 2), "by");
  EXPECT_EQ(screen_text(s, 18, 24, 45), "Use arrow keys to select, then press <ENTER>.");
  const char* labels[] = {"Letters",    "Words", "Textfile",  "Quiz",
                          "Dictionary", "Setup", "Help (F1)", "Exit"};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(screen_text(s, 35, 6 + i, int(strlen(labels[i]))), labels[i]);
  // character() counts from 0, so these corners are on screen rows 5 and 14, just above Letters
  // and just below Exit.
  EXPECT_EQ(s.character(31, 4), 0xC9);
  EXPECT_EQ(s.character(46, 13), 0xBC);
  EXPECT_EQ(highlighted(host.snapshot("menu")), "Letters   ");
  EXPECT_EQ(attribute_at(s, 2, 2), 0x1F);
  EXPECT_EQ(s.cursor_shape, 0x2000);
}

// The first Esc only moves the bar to Exit and the second leaves it there. It takes the Enter to
// end the program.
TEST_F(MainMenuTest, EscTwiceThenEnterEndsWithStatusZero) {
  host.key(bios::esc).snap("once").key(bios::esc).snap("twice").key(bios::enter);
  EXPECT_EQ(run_handory(host), 0);
  EXPECT_EQ(highlighted(host.snapshot("once")), "Exit      ");
  EXPECT_EQ(highlighted(host.snapshot("twice")), "Exit      ");
}

// Two Downs go from Letters to Textfile; of the three Ups, two lead back to Letters and the third
// wraps round to Exit, which Enter then chooses.
TEST_F(MainMenuTest, ArrowsMoveTheBarAndTheLastChoiceIsHighlightedAgain) {
  host.key(bios::down)
      .key(bios::down)
      .snap("two down")
      .key(bios::up)
      .key(bios::up)
      .key(bios::up)
      .snap("wrapped")
      .key(bios::enter);
  EXPECT_EQ(run_handory(host), 0);  // Up from Letters wraps to Exit
  EXPECT_EQ(highlighted(host.snapshot("two down")), "Textfile  ");
  EXPECT_EQ(highlighted(host.snapshot("wrapped")), "Exit      ");
}

TEST_F(MainMenuTest, ExitLeavesLightGreyOnBlackWithTheStartCursor) {
  host.type("e");
  EXPECT_EQ(run_handory(host), 0);
  // Read from the machine after the program has returned, since a snapshot could only show the
  // screen while it ran. Rows 1, 12 and 25 sample the top, middle and bottom.
  const TextScreen& s = machine_display().text;
  for (int row : {1, 12, 25}) {
    EXPECT_EQ(screen_row(s, row), std::string(80, ' '));
    EXPECT_EQ(attribute_at(s, 40, row), 0x07);
  }
  EXPECT_EQ(s.cursor_shape, 0x0607);
}

// F1 opens the help without moving the bar, while H moves the bar to the help entry. The Down and
// Up after that go to Exit and back, so the Enter opens the help once more.
TEST_F(MainMenuTest, HelpLeavesTheBarOnLettersAfterF1AndOnHelpAfterItsEntry) {
  // 'x' closes a help page; where there is no page the menu ignores it.
  host.key(bios::f1)
      .type("xx")
      .snap("after F1")
      .type("h")
      .type("xx")
      .snap("after H")
      .key(bios::down)
      .key(bios::up)
      .key(bios::enter)
      .type("xx")
      .snap("after Enter")
      .type("E");
  EXPECT_EQ(run_handory(host), 0);
  EXPECT_EQ(highlighted(host.snapshot("after F1")), "Letters   ");
  EXPECT_EQ(highlighted(host.snapshot("after H")), "Help (F1) ");
  EXPECT_EQ(highlighted(host.snapshot("after Enter")), "Help (F1) ");
}

TEST_F(MainMenuTest, AdapterDetectionFoldsMcgaIntoCgaAndUnknownIntoNone) {
  struct Case {
    Adapter adapter;
    int driver, mode;
  };
  for (const Case c : {Case{Adapter::vga, 9, 2}, Case{Adapter::ega, 3, 1}, Case{Adapter::cga, 1, 0},
                       Case{Adapter::mcga, 1, 0}, Case{Adapter::none, -1, 0}}) {
    // Each case needs a host with its own adapter, so the fixture's host is not used.
    ScriptedHost h(c.adapter);
    h.type("E");
    EXPECT_EQ(run_handory(h), 0);
    EXPECT_EQ(detected_adapter().driver, c.driver);
    if (c.driver == 1) {
      EXPECT_EQ(detected_adapter().mode, c.mode);
    }
  }
}

}  // namespace
}  // namespace hdy
