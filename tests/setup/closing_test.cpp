// The closing question, the save it asks for, and whole runs from a start without HDY.CFG.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/setup/setup_fixture.h"

namespace hdy {
namespace {

using SetupClosing = SetupFixture;

struct Answer {
  const char* name;
  std::string keys;
  bool saved;
};

class SetupAnswers : public SetupFixture, public ::testing::WithParamInterface<Answer> {};

TEST_P(SetupAnswers, OnlyYesOrNoAnswers) {
  host.key(bios::esc).key(bios::enter).key(bios::f1).type(GetParam().keys);
  setup_screen(found_adapter());
  EXPECT_EQ(host.keys_left(), 0u);
  EXPECT_EQ(std::filesystem::exists(dir.path() / "HDY.CFG"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Keys, SetupAnswers,
                         ::testing::Values(Answer{"LowerY", "y", true}, Answer{"UpperY", "Y", true},
                                           Answer{"LowerN", "n", false},
                                           Answer{"UpperN", "N", false},
                                           Answer{"OthersIgnoredThenY", "\x1b\r x1Ty", true},
                                           Answer{"OthersIgnoredThenN", "\x1bqz n", false}),
                         CaseName());

TEST_F(SetupClosing, AsksInTheHighlightPairWithoutEchoAndClearsTheBox) {
  host.key(bios::esc).snap("question").type("x").snap("ignored").type("N");
  setup_screen(found_adapter());
  EXPECT_EQ(text("question", 17, 20, 36), " Save new configuration file (Y/N)? ");
  EXPECT_EQ(attribute("question", 17, 20), highlight_pair);
  const TextScreen& s = host.snapshot("question").text;
  EXPECT_EQ(s.cursor_column, 52);
  EXPECT_EQ(s.cursor_row, 19);
  EXPECT_EQ(screen_rows(host.snapshot("ignored").text), screen_rows(s));
  const TextScreen& after = machine_display().text;
  EXPECT_EQ(screen_text(after, 15, 10, 44), std::string(44, ' '));  // the box, cleared
  EXPECT_EQ(attribute_at(after, 15, 10), highlight_pair);
  EXPECT_EQ(screen_text(after, 17, 2, 15), "**  Handory  **");  // outside it, untouched
}

TEST_F(SetupClosing, ChangesStayInForceAfterNo) {
  choose(1);
  host.type("g");
  host.snap("green");
  run_setup();
  EXPECT_EQ(config.text_color, 2);
  EXPECT_EQ(attribute("green", 17, 2), 0x12);  // the next pass already draws green on blue
}

TEST_F(SetupClosing, YesSavesTheRecordAsTheFileHoldsIt) {
  choose(9);
  host.type("7\r").key(bios::esc).type("y");
  setup_screen(found_adapter());
  Config expected = with_defaults();
  expected.hand_size = 7;
  EXPECT_EQ(hex(dir.read("HDY.CFG")), hex(test::config_file_bytes(expected)));
}

TEST_F(SetupClosing, YesOverAReadOnlyFileEndsTheProgramAndKeepsIt) {
  const std::string old(41, '\x33');
  dir.write("HDY.CFG", old);
  std::filesystem::permissions(dir.path() / "HDY.CFG", std::filesystem::perms(0444));
  host.key(bios::esc).type("Y");
  int status = -1;
  try {
    setup_screen(found_adapter());
  } catch (const ProcessEnded& ended) {
    status = ended.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(screen_text(machine_display().text, 15, 21, 33), "Can't open file hdy.cfg to write.");
  EXPECT_EQ(dir.read("HDY.CFG"), old);
}

// Start without HDY.CFG, set every one of the twelve settings in one visit, save; the next start
// reads them back without the notice, and the main menu comes back on Setup.
TEST_F(SetupClosing, AWholeRunSavesWhatTheNextStartReads) {
  write_dictionary();
  host.snap("notice").key(bios::enter).type("S");
  // Text red on green, bar white on black, CGA hand light green on black, words: more, a file
  // name, hand size 4, 1.5 s, EGA, the left hand; then the EGA hand red on green.
  const char* const picks[] = {"r", "g",           "w",   "b",     "L", "x",
                               "m", "HELLO.TXT\r", "4\r", "1.5\r", "E", "L"};
  for (int item = 1; item <= 12; ++item) {
    if (item > 1) host.key(bios::down);
    host.key(bios::enter).type(picks[item - 1]);
  }
  for (int i = 0; i < 7; ++i) host.key(bios::up);
  host.key(bios::enter).type("R").key(bios::down).key(bios::enter).type("G");
  host.key(bios::esc).type("y");
  host.snap("menu").type("E");
  ASSERT_EQ(run_handory(host), 0);
  EXPECT_EQ(text("notice", 3, 4, 29), "Configuration file not found.");
  EXPECT_EQ(text("menu", 35, 11, 5), "Setup");
  EXPECT_EQ(attribute("menu", 35, 11), 0x0F);  // the bar: white on black now
  const std::string saved = dir.read("HDY.CFG");
  ScriptedHost next;
  next.type("E");
  ASSERT_EQ(run_handory(next), 0);
  EXPECT_EQ(hex(test::config_file_bytes(config)), hex(saved));
  EXPECT_EQ(config.text_color, 4);
  EXPECT_EQ(config.text_background, 2);
  EXPECT_EQ(config.bar_color, 15);
  EXPECT_EQ(config.bar_background, 0);
  EXPECT_EQ(config.hand_color, 4);
  EXPECT_EQ(config.hand_background, 2);
  EXPECT_EQ(config.words_setting, WordsSetting::more_than_one);
  EXPECT_EQ(std::string(config.text_file_name), "HELLO.TXT");
  EXPECT_EQ(config.hand_size, 5);  // the EGA preset, chosen after the size
  EXPECT_EQ(config.display_ms, 1500);
  EXPECT_EQ(config.graph_driver, AdapterCode::ega);
  EXPECT_EQ(config.graph_mode, 1);
  EXPECT_EQ(config.hand_side, HandSide::left);
}

}  // namespace
}  // namespace hdy
