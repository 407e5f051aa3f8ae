/*
 * Turns one keydown, given as a key code, a typed character and modifier bits, into a BIOS key
 * word. web_bios_key chooses between two routes: a character typed without a chord goes by its
 * ASCII value, while keypad keys, keys that type nothing and chords are looked up by position in
 * key_column and handed to pc_key_word with the held modifiers. Nothing is kept between calls, so
 * a press is judged from its arguments alone.
 */
#include "host/web/web_keys.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/common/bios_keys.h"
#include "host/common/pc_keyboard.h"

namespace hdy {

namespace {

using K = PcKey;

// KeyboardEvent.code names keys by their place on a US keyboard.
constexpr std::pair<std::string_view, PcKey> key_column[] = {
    {"KeyA", K::a},
    {"KeyB", K::b},
    {"KeyC", K::c},
    {"KeyD", K::d},
    {"KeyE", K::e},
    {"KeyF", K::f},
    {"KeyG", K::g},
    {"KeyH", K::h},
    {"KeyI", K::i},
    {"KeyJ", K::j},
    {"KeyK", K::k},
    {"KeyL", K::l},
    {"KeyM", K::m},
    {"KeyN", K::n},
    {"KeyO", K::o},
    {"KeyP", K::p},
    {"KeyQ", K::q},
    {"KeyR", K::r},
    {"KeyS", K::s},
    {"KeyT", K::t},
    {"KeyU", K::u},
    {"KeyV", K::v},
    {"KeyW", K::w},
    {"KeyX", K::x},
    {"KeyY", K::y},
    {"KeyZ", K::z},
    {"Digit1", K::digit1},
    {"Digit2", K::digit2},
    {"Digit3", K::digit3},
    {"Digit4", K::digit4},
    {"Digit5", K::digit5},
    {"Digit6", K::digit6},
    {"Digit7", K::digit7},
    {"Digit8", K::digit8},
    {"Digit9", K::digit9},
    {"Digit0", K::digit0},
    {"Escape", K::escape},
    {"Minus", K::minus},
    {"Equal", K::equals},
    {"Backspace", K::backspace},
    {"Tab", K::tab},
    {"BracketLeft", K::left_bracket},
    {"BracketRight", K::right_bracket},
    {"Enter", K::enter},
    {"Semicolon", K::semicolon},
    {"Quote", K::apostrophe},
    {"Backquote", K::grave},
    {"Backslash", K::backslash},
    {"IntlBackslash", K::backslash},
    {"Comma", K::comma},
    {"Period", K::period},
    {"Slash", K::slash},
    {"Space", K::space},
    {"F1", K::f1},
    {"F2", K::f2},
    {"F3", K::f3},
    {"F4", K::f4},
    {"F5", K::f5},
    {"F6", K::f6},
    {"F7", K::f7},
    {"F8", K::f8},
    {"F9", K::f9},
    {"F10", K::f10},
    {"F11", K::f11},
    {"F12", K::f12},
    {"Home", K::home},
    {"ArrowUp", K::up},
    {"PageUp", K::page_up},
    {"ArrowLeft", K::left},
    {"ArrowRight", K::right},
    {"End", K::end},
    {"ArrowDown", K::down},
    {"PageDown", K::page_down},
    {"Insert", K::insert},
    {"Delete", K::del},
    {"NumpadDivide", K::kp_divide},
    {"NumpadMultiply", K::kp_multiply},
    {"NumpadSubtract", K::kp_minus},
    {"NumpadAdd", K::kp_plus},
    {"NumpadEnter", K::kp_enter},
    {"Numpad7", K::kp_7},
    {"Numpad8", K::kp_8},
    {"Numpad9", K::kp_9},
    {"Numpad4", K::kp_4},
    {"Numpad5", K::kp_5},
    {"Numpad6", K::kp_6},
    {"Numpad1", K::kp_1},
    {"Numpad2", K::kp_2},
    {"Numpad3", K::kp_3},
    {"Numpad0", K::kp_0},
    {"NumpadDecimal", K::kp_period},
};

// A code missing from the table, such as "ShiftLeft", gives PcKey::none, which positional_word
// passes on to pc_key_word as it stands.
PcKey pc_key(std::string_view code) {
  const auto* it = std::find_if(std::begin(key_column), std::end(key_column),
                                [code](const auto& row) { return row.first == code; });
  return it == std::end(key_column) ? PcKey::none : it->second;
}

bool held(unsigned modifiers, WebModifier which) {
  return (modifiers & which) != 0;
}

// The bounds leave out the control characters and DEL (0x7F): 'A' (0x41) passes, 'é' (0xE9) does
// not.
bool is_printable_ascii(char32_t character) {
  return character >= 0x20 && character < 0x7F;
}

// The keypad types a digit when the browser reports one: Num Lock's state is not told on
// every system, the character it produced is.
uint16_t positional_word(std::string_view code, char32_t character, unsigned modifiers) {
  return pc_key_word(pc_key(code),
                     {held(modifiers, web_shift), held(modifiers, web_ctrl),
                      held(modifiers, web_alt), held(modifiers, web_caps_lock), character != 0});
}

}  // namespace

uint16_t web_bios_key(std::string_view code, char32_t character, unsigned modifiers) {
  // Tested first so that it outranks both routes: with web_meta held even a plain letter gives 0.
  if (held(modifiers, web_meta)) return 0;
  // Must come before the typed test: "Numpad7" with '7' would otherwise go to ascii_key by its
  // character alone and lose its place on the keypad.
  if (code.starts_with("Numpad")) return positional_word(code, character, modifiers);
  // Ctrl and Alt together are AltGr on many layouts: the character it types counts.
  const bool typed = character != 0 && held(modifiers, web_ctrl) == held(modifiers, web_alt);
  // A typed character outside the range ends here instead of falling back on the position: 'é'
  // from "Digit2" gives 0, not the word for 2.
  if (typed) return is_printable_ascii(character) ? bios::ascii_key(uint8_t(character)) : 0;
  // Reached when no character came, or when just one of Ctrl and Alt is held: Ctrl with 'c' makes
  // `typed` false, so "KeyC" decides.
  return positional_word(code, character, modifiers);
}

}  // namespace hdy
