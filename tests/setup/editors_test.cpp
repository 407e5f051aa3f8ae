// The three editors: allowed characters, limits, Backspace, Enter on empty input, Esc, and the
// zero byte of extended keys.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/setup/setup_fixture.h"

namespace hdy {
namespace {

// Extended keys have a zero low byte, and their scan code can equal a printable character: 0x30 of
// Alt+B is '0' and 0x2D of Alt+X is '-'. The editor cases depend on these values.
constexpr uint16_t alt_b = 0x3000, alt_x = 0x2D00, left = bios::left, f1 = bios::f1;
constexpr uint16_t enter = bios::enter, esc = bios::esc, bs = bios::backspace;

// Keys as the editors get them: characters of a text, and extended keys given as words.
struct Typed {
  std::string text;
  std::vector<uint16_t> words = {};  // sent after the text
};

// Within a part the text goes before the words, so a key in mid-input needs a new part after it:
// {"1", {alt_b}} and then {"\r"}.
void script(ScriptedHost& host, const std::vector<Typed>& parts) {
  for (const Typed& part : parts) {
    host.type(part.text);
    for (uint16_t w : part.words) host.key(w);
  }
}

// For input that is refused and then left with Esc, expected is 3, the size in force before the
// edit.
struct SizeCase {
  const char* name;
  std::vector<Typed> keys;
  int16_t expected;
};

class SetupHandSize : public SetupFixture, public ::testing::WithParamInterface<SizeCase> {};

// All keys are queued before run_setup, which then consumes them.
TEST_P(SetupHandSize, TakesOneToTwelve) {
  choose(9);
  script(host, GetParam().keys);
  run_setup();
  EXPECT_EQ(config.hand_size, GetParam().expected);
}

// A refusal keeps the editor open, so "13\r5\r" ends with 5. A third digit is dropped, leaving 12
// from "123". Alt+B arrives as a zero byte and then 0x30, which this editor takes as the digit 0,
// turning 1 into 10; the scan codes of Left and F1 are 'K' and ';', not digits, and vanish.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SetupHandSize,
    ::testing::Values(SizeCase{"Seven", {{"7\r"}}, 7}, SizeCase{"LeadingZero", {{"07\r"}}, 7},
                      SizeCase{"Twelve", {{"12\r"}}, 12},
                      SizeCase{"ThirdDigitIgnored", {{"123\r"}}, 12},
                      SizeCase{"ZeroRefused", {{"0\r"}, {"", {esc}}}, 3},
                      SizeCase{"DoubleZeroRefused", {{"00\r\x1b"}}, 3},
                      SizeCase{"ThirteenRefusedThenEsc", {{"13\r\x1b"}}, 3},
                      SizeCase{"ThirteenRefusedThenFive", {{"13\r5\r"}}, 5},
                      SizeCase{"EnterOnEmptyIgnored", {{"\r5\r"}}, 5},
                      SizeCase{"OtherCharactersIgnored", {{"a-.5\r"}}, 5},
                      SizeCase{"Backspace", {{"5\b8\r"}}, 8},
                      SizeCase{"BackspaceOnEmptyIgnored", {{"\b\b4\r"}}, 4},
                      SizeCase{"BackspaceToEmptyThenEnterIgnored", {{"4\b\r6\r"}}, 6},
                      SizeCase{"ScanCodeOfAltBTypesZero", {{"1", {alt_b}}, {"\r"}}, 10},
                      SizeCase{"ArrowScanCodeIgnored", {{"", {left, f1}}, {"9\r"}}, 9}),
    CaseName());

TEST_F(SetupHandSize, PromptsAndInputStartEmptyAfterARefusal) {
  choose(9).snap("open");
  host.type("13\r").snap("again").type("\x1b");
  run_setup();
  EXPECT_EQ(text("open", 61, 4, 16), "Enter hand size:");
  EXPECT_EQ(text("open", 63, 5, 10), "( 1 - 12 )");
  EXPECT_EQ(text("open", 61, 6, 2), "  ");
  EXPECT_EQ(text("again", 61, 6, 2), "  ");
  const TextScreen& s = host.snapshot("again").text;
  // The cursor fields count from 0 and text() from 1, so column 60, row 5 is the first input cell
  // read above at 61, 6.
  EXPECT_EQ(s.cursor_column, 60);
  EXPECT_EQ(s.cursor_row, 5);
  EXPECT_NE(s.cursor_shape, 0x2000);  // shown again for the input
}

struct TimeCase {
  const char* name;
  std::string keys;
  uint16_t expected;
};

class SetupDisplayTime : public SetupFixture, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(SetupDisplayTime, StoresMillisecondsOfTheSinglePrecisionValue) {
  choose(10);
  host.type(GetParam().keys);
  run_setup();
  EXPECT_EQ(config.display_ms, GetParam().expected);
}

// Input stops at four characters, so "1.255" is read as 1.25. Refused entries need the trailing
// Esc to close the editor, and the 500 they expect is the time already set.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SetupDisplayTime,
    ::testing::Values(
        TimeCase{"Half", "0.5\r", 500}, TimeCase{"Fifteen", "15\r", 15000},
        TimeCase{"FifteenPointZero", "15.0\r", 15000}, TimeCase{"Tenth", "0.1\r", 100},
        TimeCase{"ShortTenth", ".1\r", 100}, TimeCase{"PointSeven", "0.7\r", 699},
        TimeCase{"TwoPointThree", "2.3\r", 2299}, TimeCase{"DoubleStop", "1..5\r", 1000},
        TimeCase{"FifthCharacterIgnored", "1.255\r", 1250},
        TimeCase{"LoneStopRefused", ".\r\x1b", 500}, TimeCase{"TooShortRefused", "0.05\r\x1b", 500},
        TimeCase{"TooLongRefused", "15.1\r\x1b", 500}, TimeCase{"ZeroRefused", "0\r2\r", 2000},
        TimeCase{"LettersIgnored", "a1-x\r", 1000}),
    CaseName());

TEST_F(SetupDisplayTime, PromptsAndThirteenBlanksBeforeEachTry) {
  choose(10).snap("open");
  // One backspace leaves "9." and two more empty the input, so the refused 15.1 starts from
  // nothing.
  host.type("9.9")
      .snap("typed")
      .type("\b")
      .snap("erased")
      .type("\b\b15.1\r")
      .snap("again")
      .type("\x1b");
  run_setup();
  EXPECT_EQ(text("open", 60, 4, 17), "Display each hand");
  EXPECT_EQ(text("open", 60, 5, 16), "for x.x seconds.");
  EXPECT_EQ(text("open", 60, 6, 17), " ( 0.1 to 15.0 ) ");
  // 0xBC is the double-line lower right corner in code page 437, showing that the prompts left the
  // frame whole.
  EXPECT_EQ(host.snapshot("open").text.character(78, 7), 0xBC);
  EXPECT_EQ(text("typed", 60, 7, 4), "9.9 ");
  EXPECT_EQ(text("erased", 60, 7, 4), "9.  ");
  // Counted from 0, this is the cell just after the stop, where the next digit goes.
  EXPECT_EQ(host.snapshot("erased").text.cursor_column, 61);
  EXPECT_EQ(text("again", 60, 7, 13), std::string(13, ' '));
}

struct NameCase {
  const char* name;
  std::vector<Typed> keys;
  // Compared in full so that bytes behind the terminator count too. Values with zeros inside are
  // built with an explicit length, since a plain literal would end at the first one.
  std::string expected;  // the whole 12-byte field
};

class SetupFileName : public SetupFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SetupFileName, StoresTheNameAsTypedAndLeavesTheRestOfTheField) {
  // The 11 characters and their terminator fill the field, giving each byte a known old value.
  // Typing "a.b" writes four bytes and leaves "AME.TXT" behind them.
  std::memcpy(config.text_file_name, "OLDNAME.TXT", 12);
  choose(8);
  script(host, GetParam().keys);
  run_setup();
  // The length is given because a twelve-character name fills the field and leaves no terminator
  // to stop at.
  EXPECT_EQ(std::string(config.text_file_name, 12), GetParam().expected);
  EXPECT_EQ(config.hand_size, 3);
}

// Unlike the hand size editor, this one discards an extended key's scan code: Alt+B between A and
// B gives "AB", not "A0B". Separators and signs are skipped one by one, so "a/b\c:d-e f*" stores
// "abcdef" and the old ".TXT" survives behind its terminator.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SetupFileName,
    ::testing::Values(
        NameCase{"Short", {{"a.b\r"}}, std::string("a.b\0AME.TXT\0", 12)},
        NameCase{"Twelve", {{"ABCDEFGH.TXT\r"}}, "ABCDEFGH.TXT"},
        NameCase{"ThirteenthIgnored", {{"ABCDEFGH.TXTX\r"}}, "ABCDEFGH.TXT"},
        NameCase{"CaseAsTyped", {{"MyText.Txt\r"}}, std::string("MyText.Txt\0\0", 12)},
        NameCase{
            "SeparatorsAndSignsIgnored", {{"a/b\\c:d-e f*\r"}}, std::string("abcdef\0.TXT\0", 12)},
        NameCase{"EscKeepsTheOldName", {{"NEW"}, {"", {esc}}}, std::string("OLDNAME.TXT\0", 12)},
        NameCase{"EnterOnEmptyIgnored", {{"\r\rX\r"}}, std::string("X\0DNAME.TXT\0", 12)},
        NameCase{"Backspace", {{"AB\bC\r"}}, std::string("AC\0NAME.TXT\0", 12)},
        NameCase{"ExtendedKeyDropsItsScanCode",
                 {{"A"}, {"", {alt_b}}, {"B\r"}},
                 std::string("AB\0NAME.TXT\0", 12)},
        NameCase{"ExtendedKeyIgnored",
                 {{"A"}, {"", {alt_x}}, {"\r"}},
                 std::string("A\0DNAME.TXT\0", 12)}),
    CaseName());

TEST_F(SetupFileName, ExtendedKeyDiscardsTheKeysTypedAheadWithIt) {
  choose(8);
  // Q and R arrive together with Alt+B and are thrown away with its scan code; S comes afterwards
  // and is kept.
  host.type("A").burst({alt_b, bios_key_for('Q'), bios_key_for('R')}).type("S\r");
  run_setup();
  EXPECT_EQ(std::string(config.text_file_name), "AS");
}

TEST_F(SetupFileName, ATwelveCharacterNameShowsWholeInTheValueColumn) {
  choose(8).snap("open");
  host.type("ABCDEFGH.TXT\r").snap("list");
  run_setup();
  EXPECT_EQ(text("open", 60, 4, 14), "Enter name of ");
  EXPECT_EQ(text("open", 60, 5, 5), "file:");
  EXPECT_EQ(text("open", 60, 6, 12), std::string(12, ' '));
  // The thirteenth cell must be blank: with no terminator in a full field, the display has to stop
  // by length.
  EXPECT_EQ(value_shown("list", 8, 13), "ABCDEFGH.TXT ");
  EXPECT_EQ(value_shown("list", 9, 2), "3 ");
}

}  // namespace
}  // namespace hdy
