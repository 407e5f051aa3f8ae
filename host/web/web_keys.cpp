#include "host/web/web_keys.h"

#include <algorithm>

#include "host/common/bios_keys.h"

namespace hdy {

namespace {

// What the BIOS gives for a key alone and with Shift, Ctrl or Alt; 0 where it gives nothing.
struct KeyWords {
  uint16_t normal, shift, ctrl, alt;
};

struct KeyRow {
  std::string_view code;
  KeyWords words;
};

// Keypad keys give `digit` while they type one (Num Lock on), else their cursor words.
struct KeypadRow {
  std::string_view code;
  uint16_t digit;
  KeyWords cursor;
};

constexpr KeyRow letter(std::string_view code, uint16_t scan, char lower) {
  const uint16_t high = uint16_t(scan << 8);
  const auto ascii = uint16_t(lower);
  return {code,
          {uint16_t(high | ascii), uint16_t(high | (ascii - 0x20)), uint16_t(high | (ascii - 0x60)),
           high}};
}

constexpr KeyRow key_rows[] = {
    letter("KeyQ", 0x10, 'q'), letter("KeyW", 0x11, 'w'), letter("KeyE", 0x12, 'e'),
    letter("KeyR", 0x13, 'r'), letter("KeyT", 0x14, 't'), letter("KeyY", 0x15, 'y'),
    letter("KeyU", 0x16, 'u'), letter("KeyI", 0x17, 'i'), letter("KeyO", 0x18, 'o'),
    letter("KeyP", 0x19, 'p'), letter("KeyA", 0x1E, 'a'), letter("KeyS", 0x1F, 's'),
    letter("KeyD", 0x20, 'd'), letter("KeyF", 0x21, 'f'), letter("KeyG", 0x22, 'g'),
    letter("KeyH", 0x23, 'h'), letter("KeyJ", 0x24, 'j'), letter("KeyK", 0x25, 'k'),
    letter("KeyL", 0x26, 'l'), letter("KeyZ", 0x2C, 'z'), letter("KeyX", 0x2D, 'x'),
    letter("KeyC", 0x2E, 'c'), letter("KeyV", 0x2F, 'v'), letter("KeyB", 0x30, 'b'),
    letter("KeyN", 0x31, 'n'), letter("KeyM", 0x32, 'm'),
    {"Escape", {0x011B, 0x011B, 0x011B, 0}},
    {"Digit1", {0x0231, 0x0221, 0, 0x7800}},
    {"Digit2", {0x0332, 0x0340, 0x0300, 0x7900}},
    {"Digit3", {0x0433, 0x0423, 0, 0x7A00}},
    {"Digit4", {0x0534, 0x0524, 0, 0x7B00}},
    {"Digit5", {0x0635, 0x0625, 0, 0x7C00}},
    {"Digit6", {0x0736, 0x075E, 0x071E, 0x7D00}},
    {"Digit7", {0x0837, 0x0826, 0, 0x7E00}},
    {"Digit8", {0x0938, 0x092A, 0, 0x7F00}},
    {"Digit9", {0x0A39, 0x0A28, 0, 0x8000}},
    {"Digit0", {0x0B30, 0x0B29, 0, 0x8100}},
    {"Minus", {0x0C2D, 0x0C5F, 0x0C1F, 0x8200}},
    {"Equal", {0x0D3D, 0x0D2B, 0, 0x8300}},
    {"Backspace", {0x0E08, 0x0E08, 0x0E7F, 0}},
    {"Tab", {0x0F09, 0x0F00, 0, 0}},
    {"BracketLeft", {0x1A5B, 0x1A7B, 0x1A1B, 0}},
    {"BracketRight", {0x1B5D, 0x1B7D, 0x1B1D, 0}},
    {"Enter", {0x1C0D, 0x1C0D, 0x1C0A, 0}},
    {"Semicolon", {0x273B, 0x273A, 0, 0}},
    {"Quote", {0x2827, 0x2822, 0, 0}},
    {"Backquote", {0x2960, 0x297E, 0, 0}},
    {"Backslash", {0x2B5C, 0x2B7C, 0x2B1C, 0}},
    {"IntlBackslash", {0x2B5C, 0x2B7C, 0x2B1C, 0}},
    {"Comma", {0x332C, 0x333C, 0, 0}},
    {"Period", {0x342E, 0x343E, 0, 0}},
    {"Slash", {0x352F, 0x353F, 0, 0}},
    {"Space", {0x3920, 0x3920, 0x3920, 0x3920}},
    {"F1", {0x3B00, 0x5400, 0x5E00, 0x6800}},
    {"F2", {0x3C00, 0x5500, 0x5F00, 0x6900}},
    {"F3", {0x3D00, 0x5600, 0x6000, 0x6A00}},
    {"F4", {0x3E00, 0x5700, 0x6100, 0x6B00}},
    {"F5", {0x3F00, 0x5800, 0x6200, 0x6C00}},
    {"F6", {0x4000, 0x5900, 0x6300, 0x6D00}},
    {"F7", {0x4100, 0x5A00, 0x6400, 0x6E00}},
    {"F8", {0x4200, 0x5B00, 0x6500, 0x6F00}},
    {"F9", {0x4300, 0x5C00, 0x6600, 0x7000}},
    {"F10", {0x4400, 0x5D00, 0x6700, 0x7100}},
    {"F11", {0x8500, 0x8700, 0x8900, 0x8B00}},
    {"F12", {0x8600, 0x8800, 0x8A00, 0x8C00}},
    // The grey cursor block gives the same words as the keypad with Num Lock off.
    {"Home", {0x4700, 0x4700, 0x7700, 0}},
    {"ArrowUp", {0x4800, 0x4800, 0, 0}},
    {"PageUp", {0x4900, 0x4900, 0x8400, 0}},
    {"ArrowLeft", {0x4B00, 0x4B00, 0x7300, 0}},
    {"ArrowRight", {0x4D00, 0x4D00, 0x7400, 0}},
    {"End", {0x4F00, 0x4F00, 0x7500, 0}},
    {"ArrowDown", {0x5000, 0x5000, 0, 0}},
    {"PageDown", {0x5100, 0x5100, 0x7600, 0}},
    {"Insert", {0x5200, 0x5200, 0, 0}},
    {"Delete", {0x5300, 0x5300, 0, 0}},
    {"NumpadDivide", {0x352F, 0x352F, 0, 0}},
    {"NumpadMultiply", {0x372A, 0x372A, 0, 0}},
    {"NumpadSubtract", {0x4A2D, 0x4A2D, 0, 0}},
    {"NumpadAdd", {0x4E2B, 0x4E2B, 0, 0}},
    {"NumpadEnter", {0x1C0D, 0x1C0D, 0x1C0A, 0}},
};

constexpr KeypadRow keypad_rows[] = {
    {"Numpad7", 0x4737, {0x4700, 0x4700, 0x7700, 0}},
    {"Numpad8", 0x4838, {0x4800, 0x4800, 0, 0}},
    {"Numpad9", 0x4939, {0x4900, 0x4900, 0x8400, 0}},
    {"Numpad4", 0x4B34, {0x4B00, 0x4B00, 0x7300, 0}},
    {"Numpad5", 0x4C35, {0, 0, 0, 0}},
    {"Numpad6", 0x4D36, {0x4D00, 0x4D00, 0x7400, 0}},
    {"Numpad1", 0x4F31, {0x4F00, 0x4F00, 0x7500, 0}},
    {"Numpad2", 0x5032, {0x5000, 0x5000, 0, 0}},
    {"Numpad3", 0x5133, {0x5100, 0x5100, 0x7600, 0}},
    {"Numpad0", 0x5230, {0x5200, 0x5200, 0, 0}},
    {"NumpadDecimal", 0x532E, {0x5300, 0x5300, 0, 0}},
};

bool held(unsigned modifiers, WebModifier which) { return (modifiers & which) != 0; }

// Alt wins over Ctrl, and Ctrl over Shift, as in the BIOS.
uint16_t pick(const KeyWords& words, unsigned modifiers, bool shifted) {
  if (held(modifiers, web_alt)) return words.alt;
  if (held(modifiers, web_ctrl)) return words.ctrl;
  return shifted ? words.shift : words.normal;
}

template <typename Row, size_t n>
const Row* find(const Row (&rows)[n], std::string_view code) {
  const Row* it = std::find_if(rows, rows + n, [code](const Row& r) { return r.code == code; });
  return it == rows + n ? nullptr : it;
}

bool is_printable_ascii(char32_t character) { return character >= 0x20 && character < 0x7F; }

// The keypad types a digit when the browser reports one: Num Lock's state is not told on
// every system, the character it produced is.
uint16_t keypad_word(const KeypadRow& row, char32_t character, unsigned modifiers) {
  const bool chord = held(modifiers, web_ctrl) || held(modifiers, web_alt);
  if (character != 0 && !chord) return row.digit;
  return pick(row.cursor, modifiers, held(modifiers, web_shift));
}

uint16_t positional_word(std::string_view code, unsigned modifiers) {
  const KeyRow* row = find(key_rows, code);
  if (!row) return 0;
  const bool letter_key = code.starts_with("Key");
  const bool shifted = held(modifiers, web_shift) != (letter_key && held(modifiers, web_caps_lock));
  return pick(row->words, modifiers, shifted);
}

}  // namespace

uint16_t web_bios_key(std::string_view code, char32_t character, unsigned modifiers) {
  if (held(modifiers, web_meta)) return 0;
  if (const KeypadRow* row = find(keypad_rows, code)) return keypad_word(*row, character, modifiers);
  if (code.starts_with("Numpad")) return positional_word(code, modifiers);
  // Ctrl and Alt together are AltGr on many layouts: the character it types counts.
  const bool typed = character != 0 && held(modifiers, web_ctrl) == held(modifiers, web_alt);
  if (typed) return is_printable_ascii(character) ? bios::ascii_key(uint8_t(character)) : 0;
  return positional_word(code, modifiers);
}

}  // namespace hdy
