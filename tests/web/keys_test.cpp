/*
 * Checks web_bios_key against tables of key presses: a key code, the character typed and the
 * modifier bits go in, and the 16-bit BIOS word that comes out must match. One parameterised test
 * body serves four suites: typed characters, chords, named keys and the keypad. Cases share no
 * state, so a new one is just another row.
 */
#include <gtest/gtest.h>

#include "host/web/web_keys.h"
#include "tests/support/case_name.h"

namespace hdy {
namespace {

// character is 0 for a key passed without one. bios has the scan code in the high byte and ASCII
// in the low, so 0x1E61 is scan 0x1E with 'a'; 0 means no word is expected.
struct KeyCase {
  const char* what;
  const char* code;
  char32_t character;
  unsigned modifiers;
  uint16_t bios;
};

class WebBiosKey : public testing::TestWithParam<KeyCase> {};

TEST_P(WebBiosKey, IsTheWordTheBiosGives) {
  const KeyCase& c = GetParam();
  const uint16_t got = web_bios_key(c.code, c.character, c.modifiers);
  // The message gives the result in hex, the form the tables use.
  EXPECT_EQ(got, c.bios) << c.what << ": got 0x" << std::hex << got;
}

constexpr unsigned none = 0, shift = web_shift, ctrl = web_ctrl, alt = web_alt, meta = web_meta,
                   caps = web_caps_lock;

// Both bytes follow the character: 'z' typed on KeyY expects 0x2C7A, the scan code of a US Z key.
// AltGr arrives as Ctrl with Alt, so '@' on KeyQ must stay a typed character, with the scan code
// 0x03 of the 2 key, and not become a chord.
INSTANTIATE_TEST_SUITE_P(
    TypedCharacters, WebBiosKey,
    testing::Values(KeyCase{"a", "KeyA", U'a', none, 0x1E61},
                    KeyCase{"Shift+a", "KeyA", U'A', shift, 0x1E41},
                    KeyCase{"Caps Lock a", "KeyA", U'A', caps, 0x1E41},
                    KeyCase{"1", "Digit1", U'1', none, 0x0231},
                    KeyCase{"Shift+1", "Digit1", U'!', shift, 0x0221},
                    KeyCase{"space", "Space", U' ', none, 0x3920},
                    KeyCase{"Shift+/", "Slash", U'?', shift, 0x353F},
                    KeyCase{"tilde", "Backquote", U'~', shift, 0x297E},
                    // Another layout: the character counts, not where its key sits.
                    KeyCase{"z on a German keyboard", "KeyY", U'z', none, 0x2C7A},
                    KeyCase{"q on a French keyboard", "KeyA", U'q', none, 0x1071},
                    KeyCase{"AltGr+Q typing @", "KeyQ", U'@', ctrl | alt, 0x0340},
                    KeyCase{"a character outside ASCII", "Semicolon", U'\u00F6', none, 0},
                    KeyCase{"AltGr+E typing the euro sign", "KeyE", U'\u20AC', ctrl | alt, 0}),
    test::CaseName());

// With a letter or '[', Ctrl keeps the low five bits: 'C' is 0x43, which leaves 0x03 and gives
// 0x2E03. Alt clears the low byte, and a character outside ASCII still finds its scan code through
// KeyA.
INSTANTIATE_TEST_SUITE_P(
    Chords, WebBiosKey,
    testing::Values(KeyCase{"Ctrl+a", "KeyA", U'a', ctrl, 0x1E01},
                    KeyCase{"Ctrl+Shift+c", "KeyC", U'C', ctrl | shift, 0x2E03},
                    KeyCase{"Alt+a", "KeyA", U'a', alt, 0x1E00},
                    KeyCase{"Alt+1", "Digit1", U'1', alt, 0x7800},
                    KeyCase{"Ctrl+[", "BracketLeft", U'[', ctrl, 0x1A1B},
                    KeyCase{"Ctrl+2", "Digit2", U'2', ctrl, 0x0300},
                    KeyCase{"Ctrl+1 gives nothing", "Digit1", U'1', ctrl, 0},
                    KeyCase{"Alt with a Mac's option character", "KeyA", U'\u00E5', alt, 0x1E00},
                    KeyCase{"the system key", "KeyA", U'a', meta, 0},
                    KeyCase{"Caps Lock Ctrl+a", "KeyA", U'A', ctrl | caps, 0x1E01}),
    test::CaseName());

// Modifiers can change either byte: Shift+F1 moves the scan code from 0x3B to 0x54, while
// Shift+Tab keeps 0x0F and loses the ASCII 0x09.
INSTANTIATE_TEST_SUITE_P(
    NamedKeys, WebBiosKey,
    testing::Values(
        KeyCase{"Esc", "Escape", 0, none, 0x011B}, KeyCase{"Enter", "Enter", 0, none, 0x1C0D},
        KeyCase{"Ctrl+Enter", "Enter", 0, ctrl, 0x1C0A},
        KeyCase{"Backspace", "Backspace", 0, none, 0x0E08}, KeyCase{"Tab", "Tab", 0, none, 0x0F09},
        KeyCase{"Shift+Tab", "Tab", 0, shift, 0x0F00}, KeyCase{"F1", "F1", 0, none, 0x3B00},
        KeyCase{"Shift+F1", "F1", 0, shift, 0x5400}, KeyCase{"Alt+F10", "F10", 0, alt, 0x7100},
        KeyCase{"F12", "F12", 0, none, 0x8600}, KeyCase{"Up", "ArrowUp", 0, none, 0x4800},
        KeyCase{"Down", "ArrowDown", 0, none, 0x5000},
        KeyCase{"Left", "ArrowLeft", 0, none, 0x4B00},
        KeyCase{"Right", "ArrowRight", 0, none, 0x4D00},
        KeyCase{"Ctrl+Right", "ArrowRight", 0, ctrl, 0x7400},
        KeyCase{"Home", "Home", 0, none, 0x4700}, KeyCase{"PgDn", "PageDown", 0, none, 0x5100},
        KeyCase{"Del", "Delete", 0, none, 0x5300},
        KeyCase{"a lone Shift", "ShiftLeft", 0, shift, 0},
        KeyCase{"an unknown key", "Lang1", 0, none, 0}, KeyCase{"no code at all", "", 0, none, 0}),
    test::CaseName());

// The character separates digit from movement: Numpad7 expects 0x4737 with '7', but 0x4700, the
// same word as Home, without it.
INSTANTIATE_TEST_SUITE_P(
    Keypad, WebBiosKey,
    testing::Values(KeyCase{"keypad 7 typing a digit", "Numpad7", U'7', none, 0x4737},
                    KeyCase{"keypad 7 as Home", "Numpad7", 0, none, 0x4700},
                    KeyCase{"keypad 8 as Up", "Numpad8", 0, none, 0x4800},
                    KeyCase{"Ctrl+keypad 4", "Numpad4", U'4', ctrl, 0x7300},
                    KeyCase{"keypad 5 without Num Lock", "Numpad5", 0, none, 0},
                    KeyCase{"keypad point", "NumpadDecimal", U'.', none, 0x532E},
                    KeyCase{"keypad +", "NumpadAdd", U'+', none, 0x4E2B},
                    KeyCase{"keypad /", "NumpadDivide", U'/', none, 0x352F},
                    KeyCase{"keypad Enter", "NumpadEnter", 0, none, 0x1C0D}),
    test::CaseName());

}  // namespace
}  // namespace hdy
