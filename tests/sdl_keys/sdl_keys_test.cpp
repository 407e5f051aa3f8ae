/*
 * Checks how an SDL scancode and its modifier bits become the 16-bit word a BIOS keyboard read
 * returns: scan code in the high byte, character in the low byte, and 0 when the key produces
 * nothing. Tables of hand-picked cases feed one parameterized test, and two loops then cover the
 * whole alphabet and the digit row from independently stated values. A second group checks
 * host_key_for, a separate lookup that claims a few combinations, such as Alt+Enter, for the host
 * itself. Both lookups are called with plain values and no window or event queue, so the tests
 * need no order among themselves.
 */
#include "host/sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace hdy {
namespace {

// One row of a table: the key and modifiers go in, the word in bios must come out. A bios of 0
// means the key yields no word, which differs from a word such as 0x1E00, where just the character
// byte is zero.
struct KeyCase {
  const char* what;
  SDL_Scancode key;
  uint16_t modifiers;
  uint16_t bios;
};

// Holds no state; it exists so that the tables below can each instantiate the same test under
// their own prefix.
class BiosKey : public testing::TestWithParam<KeyCase> {};

// The lookup runs a second time in the message because gtest prints integers in decimal, while
// these words are readable as scan code and character in hex.
TEST_P(BiosKey, IsTheWordTheBiosGives) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(bios_key_for(c.key, c.modifiers), c.bios)
      << c.what << ": got 0x" << std::hex << bios_key_for(c.key, c.modifiers);
}

// Left and right modifiers are separate bits in SDL, so both sides of Shift and Ctrl get cases; a
// test of just the left bit would miss the right-hand keys. Joining two of these with | promotes
// to int, hence the uint16_t casts in the tables.
constexpr uint16_t none = KMOD_NONE, shift = KMOD_LSHIFT, rshift = KMOD_RSHIFT, ctrl = KMOD_LCTRL,
                   rctrl = KMOD_RCTRL, alt = KMOD_LALT, caps = KMOD_CAPS, num = KMOD_NUM;

// Caps Lock inverts Shift for letters: either one alone gives 0x41, both together give 0x61 again.
// Ctrl turns the character into the letter's place in the alphabet, so z, the 26th, gives 0x1A,
// and Shift does not alter that. Alt beats Ctrl and zeroes the character: Alt+Ctrl+x is 0x2D00,
// not 0x2D18. Num Lock must leave letters alone.
INSTANTIATE_TEST_SUITE_P(
    Letters, BiosKey,
    testing::Values(KeyCase{"a", SDL_SCANCODE_A, none, 0x1E61},
                    KeyCase{"Shift+a", SDL_SCANCODE_A, shift, 0x1E41},
                    KeyCase{"right Shift+a", SDL_SCANCODE_A, rshift, 0x1E41},
                    KeyCase{"Caps Lock a", SDL_SCANCODE_A, caps, 0x1E41},
                    KeyCase{"Caps Lock Shift+a", SDL_SCANCODE_A, uint16_t(caps | shift), 0x1E61},
                    KeyCase{"Ctrl+a", SDL_SCANCODE_A, ctrl, 0x1E01},
                    KeyCase{"right Ctrl+z", SDL_SCANCODE_Z, rctrl, 0x2C1A},
                    KeyCase{"Ctrl+Shift+c", SDL_SCANCODE_C, uint16_t(ctrl | shift), 0x2E03},
                    KeyCase{"Alt+a", SDL_SCANCODE_A, alt, 0x1E00},
                    KeyCase{"Alt+Ctrl+x", SDL_SCANCODE_X, uint16_t(alt | ctrl), 0x2D00},
                    KeyCase{"e with Num Lock", SDL_SCANCODE_E, num, 0x1265}),
    test::CaseName());

// Caps Lock acts on letters and not here, so 1 and ; keep their unshifted characters. The shifted
// characters follow the US layout, such as 0x40 (@) on the 2 key. Alt+1 is the odd one: its high
// byte is 0x78 instead of the key's usual 0x02, so Alt cannot be handled by just clearing the
// character.
INSTANTIATE_TEST_SUITE_P(
    DigitsAndPunctuation, BiosKey,
    testing::Values(KeyCase{"1", SDL_SCANCODE_1, none, 0x0231},
                    KeyCase{"Shift+1", SDL_SCANCODE_1, shift, 0x0221},
                    KeyCase{"Caps Lock 1", SDL_SCANCODE_1, caps, 0x0231},
                    KeyCase{"Shift+2", SDL_SCANCODE_2, shift, 0x0340},
                    KeyCase{"Shift+6", SDL_SCANCODE_6, shift, 0x075E},
                    KeyCase{"0", SDL_SCANCODE_0, none, 0x0B30},
                    KeyCase{"Shift+0", SDL_SCANCODE_0, shift, 0x0B29},
                    KeyCase{"Alt+1", SDL_SCANCODE_1, alt, 0x7800},
                    KeyCase{"-", SDL_SCANCODE_MINUS, none, 0x0C2D},
                    KeyCase{"Shift+=", SDL_SCANCODE_EQUALS, shift, 0x0D2B},
                    KeyCase{"Shift+[", SDL_SCANCODE_LEFTBRACKET, shift, 0x1A7B},
                    KeyCase{";", SDL_SCANCODE_SEMICOLON, none, 0x273B},
                    KeyCase{"Shift+'", SDL_SCANCODE_APOSTROPHE, shift, 0x2822},
                    KeyCase{"Shift+`", SDL_SCANCODE_GRAVE, shift, 0x297E},
                    KeyCase{"Shift+\\", SDL_SCANCODE_BACKSLASH, shift, 0x2B7C},
                    KeyCase{",", SDL_SCANCODE_COMMA, none, 0x332C},
                    KeyCase{"Shift+.", SDL_SCANCODE_PERIOD, shift, 0x343E},
                    KeyCase{"Shift+/", SDL_SCANCODE_SLASH, shift, 0x353F},
                    KeyCase{"Caps Lock ;", SDL_SCANCODE_SEMICOLON, caps, 0x273B}),
    test::CaseName());

// Ctrl+Enter keeps scan code 0x1C but gives line feed (0x0A) in place of carriage return (0x0D).
// Shift+Tab has a zero character, so it reads as an extended key, while Shift leaves Space and
// Down unchanged. Ctrl+Left changes the scan code itself, from 0x4B to 0x73. Num Lock must not
// turn the separate Del key into a stop, as it does for the keypad's.
INSTANTIATE_TEST_SUITE_P(ControlKeys, BiosKey,
                         testing::Values(KeyCase{"Enter", SDL_SCANCODE_RETURN, none, 0x1C0D},
                                         KeyCase{"Ctrl+Enter", SDL_SCANCODE_RETURN, ctrl, 0x1C0A},
                                         KeyCase{"Esc", SDL_SCANCODE_ESCAPE, none, 0x011B},
                                         KeyCase{"Backspace", SDL_SCANCODE_BACKSPACE, none, 0x0E08},
                                         KeyCase{"Tab", SDL_SCANCODE_TAB, none, 0x0F09},
                                         KeyCase{"Shift+Tab", SDL_SCANCODE_TAB, shift, 0x0F00},
                                         KeyCase{"Space", SDL_SCANCODE_SPACE, none, 0x3920},
                                         KeyCase{"Shift+Space", SDL_SCANCODE_SPACE, shift, 0x3920},
                                         KeyCase{"Up", SDL_SCANCODE_UP, none, 0x4800},
                                         KeyCase{"Left", SDL_SCANCODE_LEFT, none, 0x4B00},
                                         KeyCase{"Right", SDL_SCANCODE_RIGHT, none, 0x4D00},
                                         KeyCase{"Down", SDL_SCANCODE_DOWN, none, 0x5000},
                                         KeyCase{"Shift+Down", SDL_SCANCODE_DOWN, shift, 0x5000},
                                         KeyCase{"Ctrl+Left", SDL_SCANCODE_LEFT, ctrl, 0x7300},
                                         KeyCase{"Home", SDL_SCANCODE_HOME, none, 0x4700},
                                         KeyCase{"End", SDL_SCANCODE_END, none, 0x4F00},
                                         KeyCase{"PgUp", SDL_SCANCODE_PAGEUP, none, 0x4900},
                                         KeyCase{"PgDn", SDL_SCANCODE_PAGEDOWN, none, 0x5100},
                                         KeyCase{"Ins", SDL_SCANCODE_INSERT, none, 0x5200},
                                         KeyCase{"Del", SDL_SCANCODE_DELETE, none, 0x5300},
                                         KeyCase{"Del with Num Lock", SDL_SCANCODE_DELETE, num,
                                                 0x5300}),
                         test::CaseName());

// F1 to F10 run in sequence, 0x3B to 0x44, but F11 and F12 jump to 0x85 and 0x86, so one formula
// cannot cover all twelve. Each modifier moves the keys to another range: Shift+F1 is 0x54,
// Ctrl+F1 is 0x5E, and Alt+F10 is 0x71.
INSTANTIATE_TEST_SUITE_P(FunctionKeys, BiosKey,
                         testing::Values(KeyCase{"F1", SDL_SCANCODE_F1, none, 0x3B00},
                                         KeyCase{"F2", SDL_SCANCODE_F2, none, 0x3C00},
                                         KeyCase{"F10", SDL_SCANCODE_F10, none, 0x4400},
                                         KeyCase{"F11", SDL_SCANCODE_F11, none, 0x8500},
                                         KeyCase{"F12", SDL_SCANCODE_F12, none, 0x8600},
                                         KeyCase{"Shift+F1", SDL_SCANCODE_F1, shift, 0x5400},
                                         KeyCase{"Ctrl+F1", SDL_SCANCODE_F1, ctrl, 0x5E00},
                                         KeyCase{"Alt+F10", SDL_SCANCODE_F10, alt, 0x7100},
                                         KeyCase{"Shift+F12", SDL_SCANCODE_F12, shift, 0x8800}),
                         test::CaseName());

// Num Lock and Shift cancel each other: 7 gives the digit (0x4737) with exactly one of them and
// Home (0x4700) with both or neither. The 5 key has no cursor meaning, so without Num Lock it
// yields 0. Ctrl outranks Num Lock, giving 0x7500 for 1. Keypad minus carries its own scan code,
// 0x4A against 0x0C in the main row, whereas keypad Enter gives the same word as the main one.
INSTANTIATE_TEST_SUITE_P(
    Keypad, BiosKey,
    testing::Values(
        KeyCase{"7 with Num Lock", SDL_SCANCODE_KP_7, num, 0x4737},
        KeyCase{"7 without", SDL_SCANCODE_KP_7, none, 0x4700},
        KeyCase{"Shift+7 with Num Lock", SDL_SCANCODE_KP_7, uint16_t(num | shift), 0x4700},
        KeyCase{"Shift+7 without", SDL_SCANCODE_KP_7, shift, 0x4737},
        KeyCase{"8 without", SDL_SCANCODE_KP_8, none, 0x4800},
        KeyCase{"5 with Num Lock", SDL_SCANCODE_KP_5, num, 0x4C35},
        KeyCase{"5 without", SDL_SCANCODE_KP_5, none, 0},
        KeyCase{"0 with Num Lock", SDL_SCANCODE_KP_0, num, 0x5230},
        KeyCase{"0 without", SDL_SCANCODE_KP_0, none, 0x5200},
        KeyCase{". with Num Lock", SDL_SCANCODE_KP_PERIOD, num, 0x532E},
        KeyCase{". without", SDL_SCANCODE_KP_PERIOD, none, 0x5300},
        KeyCase{"Ctrl+1 with Num Lock", SDL_SCANCODE_KP_1, uint16_t(num | ctrl), 0x7500},
        KeyCase{"Enter", SDL_SCANCODE_KP_ENTER, none, 0x1C0D},
        KeyCase{"-", SDL_SCANCODE_KP_MINUS, num, 0x4A2D},
        KeyCase{"+", SDL_SCANCODE_KP_PLUS, none, 0x4E2B},
        KeyCase{"*", SDL_SCANCODE_KP_MULTIPLY, none, 0x372A},
        KeyCase{"/", SDL_SCANCODE_KP_DIVIDE, none, 0x352F}),
    test::CaseName());

// A result of 0 tells the caller there is nothing to deliver. Ctrl+1 belongs here although Alt+1
// has a word. SDL_NUM_SCANCODES is one past the largest valid index, so a lookup that indexes an
// array by scancode has to check the range first.
INSTANTIATE_TEST_SUITE_P(KeysWithoutAWord, BiosKey,
                         testing::Values(KeyCase{"Shift alone", SDL_SCANCODE_LSHIFT, shift, 0},
                                         KeyCase{"Ctrl alone", SDL_SCANCODE_RCTRL, rctrl, 0},
                                         KeyCase{"Caps Lock", SDL_SCANCODE_CAPSLOCK, caps, 0},
                                         KeyCase{"PrintScreen", SDL_SCANCODE_PRINTSCREEN, none, 0},
                                         KeyCase{"unknown", SDL_SCANCODE_UNKNOWN, none, 0},
                                         KeyCase{"Ctrl+1", SDL_SCANCODE_1, ctrl, 0},
                                         KeyCase{"past the last scancode",
                                                 SDL_Scancode(SDL_NUM_SCANCODES), none, 0}),
                         test::CaseName());

// Stated in alphabetical order, apart from the table's keyboard order, so a slip in either shows.
TEST(BiosKeyLetters, EachLetterCarriesItsSetOneScanCode) {
  // Indexed by letter, a first: scan[0] is 0x1E and scan[25], for z, is 0x2C. The values follow
  // the keyboard rows, so q, w and e are 0x10, 0x11 and 0x12 though they sit far apart here.
  const uint8_t scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                            0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                            0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  for (int i = 0; i < 26; ++i) {
    // SDL numbers the letter scancodes consecutively from A to Z, which makes adding i valid.
    const auto key = SDL_Scancode(SDL_SCANCODE_A + i);
    // The shift binds tighter than the |, so the scan code lands in the high byte before the
    // character joins it. For c, i is 2 and the three expected words are 0x2E63, 0x2E43 and
    // 0x2E03.
    EXPECT_EQ(bios_key_for(key, KMOD_NONE), scan[i] << 8 | ('a' + i)) << char('a' + i);
    EXPECT_EQ(bios_key_for(key, KMOD_LSHIFT), scan[i] << 8 | ('A' + i)) << char('A' + i);
    EXPECT_EQ(bios_key_for(key, KMOD_LCTRL), scan[i] << 8 | (1 + i)) << char('a' + i);
  }
}

TEST(BiosKeyDigits, EachDigitRowKeyCarriesItsSetOneScanCode) {
  // In key order, 1 first and 0 last, so the character at index i belongs to the same key as digit
  // i of the unshifted string.
  const std::string shifted = "!@#$%^&*()";
  for (int i = 0; i < 10; ++i) {
    // SDL places 0 after 9, as the keyboard row does, so i = 9 reaches the 0 key. Its scan code is
    // then 2 + 9 = 0x0B, giving 0x0B30 plain and 0x0B29 with Shift.
    const auto key = SDL_Scancode(SDL_SCANCODE_1 + i);
    EXPECT_EQ(bios_key_for(key, KMOD_NONE), (2 + i) << 8 | ("1234567890"[i]));
    EXPECT_EQ(bios_key_for(key, KMOD_LSHIFT), (2 + i) << 8 | shifted[size_t(i)]);
  }
}

// PrintScreen is claimed even with Alt held, while F12 needs Ctrl and Enter needs Alt. Either
// side's modifier counts, and keypad Enter toggles full screen like the main one.
TEST(HostKeys, PrintScreenCtrlF12AndAltEnterBelongToTheHost) {
  EXPECT_EQ(host_key_for(SDL_SCANCODE_PRINTSCREEN, KMOD_NONE), HostKey::screenshot);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_PRINTSCREEN, KMOD_LALT), HostKey::screenshot);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_F12, KMOD_LCTRL), HostKey::screenshot);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_F12, KMOD_RCTRL), HostKey::screenshot);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_RETURN, KMOD_LALT), HostKey::toggle_fullscreen);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_RETURN, KMOD_RALT), HostKey::toggle_fullscreen);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_KP_ENTER, KMOD_LALT), HostKey::toggle_fullscreen);
}

// Near misses of the claimed combinations: the right key with no modifier or the wrong one, or the
// right modifier on a neighbouring key. Claiming one of these would take a key from the program,
// for example Ctrl+Enter, which has its own BIOS word.
TEST(HostKeys, EverythingElseGoesToTheProgram) {
  EXPECT_EQ(host_key_for(SDL_SCANCODE_RETURN, KMOD_NONE), HostKey::none);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_RETURN, KMOD_LCTRL), HostKey::none);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_A, KMOD_LALT), HostKey::none);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_F12, KMOD_NONE), HostKey::none);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_F12, KMOD_LSHIFT), HostKey::none);
  EXPECT_EQ(host_key_for(SDL_SCANCODE_F11, KMOD_LCTRL), HostKey::none);
}

}  // namespace
}  // namespace hdy
