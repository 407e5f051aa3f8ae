/*
 * Looks a key up in three constant tables and picks the word for what is held with it. Letters,
 * other keys and keypad keys have a table each because Shift, Caps Lock and the digit mode act
 * differently on them. A key stands in one table only, so the order of the lookups does not change
 * the result, and a key in none of them gives 0.
 */
#include "host/common/pc_keyboard.h"

#include <algorithm>
#include <array>

namespace hdy {

namespace {

// What the BIOS gives for a key alone and with Shift, Ctrl or Alt; 0 where it gives nothing.
struct KeyWords {
  // The tables fill these by position, so a change of order here would silently give the rows
  // other meanings.
  uint16_t normal, shift, ctrl, alt;
};

struct KeyRow {
  PcKey key;
  KeyWords words;
};

// Keypad keys give `digit` while they type digits, else their cursor words.
struct KeypadRow {
  PcKey key;
  uint16_t digit;
  KeyWords cursor;
};

// Builds all four words from the scan code and the lower-case letter. In ASCII the capital lies
// 0x20 below it and the control code 0x60 below, while Alt keeps the scan code with a zero low
// byte. For 'q' with scan code 0x10 that makes 0x1071, 0x1051, 0x1011 and 0x1000. `lower` must be
// 'a' to 'z' for these offsets to hold.
constexpr KeyRow letter(PcKey key, uint16_t scan, char lower) {
  const uint16_t high = uint16_t(scan << 8);
  const auto ascii = uint16_t(lower);
  return {key,
          {uint16_t(high | ascii), uint16_t(high | (ascii - 0x20)), uint16_t(high | (ascii - 0x60)),
           high}};
}

using K = PcKey;

// Kept apart from the other keys since Caps Lock acts on this table alone.
constexpr KeyRow letter_rows[] = {
    letter(K::q, 0x10, 'q'), letter(K::w, 0x11, 'w'), letter(K::e, 0x12, 'e'),
    letter(K::r, 0x13, 'r'), letter(K::t, 0x14, 't'), letter(K::y, 0x15, 'y'),
    letter(K::u, 0x16, 'u'), letter(K::i, 0x17, 'i'), letter(K::o, 0x18, 'o'),
    letter(K::p, 0x19, 'p'), letter(K::a, 0x1E, 'a'), letter(K::s, 0x1F, 's'),
    letter(K::d, 0x20, 'd'), letter(K::f, 0x21, 'f'), letter(K::g, 0x22, 'g'),
    letter(K::h, 0x23, 'h'), letter(K::j, 0x24, 'j'), letter(K::k, 0x25, 'k'),
    letter(K::l, 0x26, 'l'), letter(K::z, 0x2C, 'z'), letter(K::x, 0x2D, 'x'),
    letter(K::c, 0x2E, 'c'), letter(K::v, 0x2F, 'v'), letter(K::b, 0x30, 'b'),
    letter(K::n, 0x31, 'n'), letter(K::m, 0x32, 'm'),
};

// Words that follow no single formula, listed as normal, Shift, Ctrl, Alt. A low byte of 0 with a
// high byte set is still a key: Shift+Tab gives 0x0F00, whereas Ctrl+Tab gives 0, nothing at all.
// The rows may stand in any order, as they are searched by key.
constexpr KeyRow other_rows[] = {
    {K::escape, {0x011B, 0x011B, 0x011B, 0}},
    {K::digit1, {0x0231, 0x0221, 0, 0x7800}},
    {K::digit2, {0x0332, 0x0340, 0x0300, 0x7900}},
    {K::digit3, {0x0433, 0x0423, 0, 0x7A00}},
    {K::digit4, {0x0534, 0x0524, 0, 0x7B00}},
    {K::digit5, {0x0635, 0x0625, 0, 0x7C00}},
    {K::digit6, {0x0736, 0x075E, 0x071E, 0x7D00}},
    {K::digit7, {0x0837, 0x0826, 0, 0x7E00}},
    {K::digit8, {0x0938, 0x092A, 0, 0x7F00}},
    {K::digit9, {0x0A39, 0x0A28, 0, 0x8000}},
    {K::digit0, {0x0B30, 0x0B29, 0, 0x8100}},
    {K::minus, {0x0C2D, 0x0C5F, 0x0C1F, 0x8200}},
    {K::equals, {0x0D3D, 0x0D2B, 0, 0x8300}},
    {K::backspace, {0x0E08, 0x0E08, 0x0E7F, 0}},
    {K::tab, {0x0F09, 0x0F00, 0, 0}},
    {K::left_bracket, {0x1A5B, 0x1A7B, 0x1A1B, 0}},
    {K::right_bracket, {0x1B5D, 0x1B7D, 0x1B1D, 0}},
    {K::enter, {0x1C0D, 0x1C0D, 0x1C0A, 0}},
    {K::semicolon, {0x273B, 0x273A, 0, 0}},
    {K::apostrophe, {0x2827, 0x2822, 0, 0}},
    {K::grave, {0x2960, 0x297E, 0, 0}},
    {K::backslash, {0x2B5C, 0x2B7C, 0x2B1C, 0}},
    {K::comma, {0x332C, 0x333C, 0, 0}},
    {K::period, {0x342E, 0x343E, 0, 0}},
    {K::slash, {0x352F, 0x353F, 0, 0}},
    {K::space, {0x3920, 0x3920, 0x3920, 0x3920}},
    {K::f1, {0x3B00, 0x5400, 0x5E00, 0x6800}},
    {K::f2, {0x3C00, 0x5500, 0x5F00, 0x6900}},
    {K::f3, {0x3D00, 0x5600, 0x6000, 0x6A00}},
    {K::f4, {0x3E00, 0x5700, 0x6100, 0x6B00}},
    {K::f5, {0x3F00, 0x5800, 0x6200, 0x6C00}},
    {K::f6, {0x4000, 0x5900, 0x6300, 0x6D00}},
    {K::f7, {0x4100, 0x5A00, 0x6400, 0x6E00}},
    {K::f8, {0x4200, 0x5B00, 0x6500, 0x6F00}},
    {K::f9, {0x4300, 0x5C00, 0x6600, 0x7000}},
    {K::f10, {0x4400, 0x5D00, 0x6700, 0x7100}},
    {K::f11, {0x8500, 0x8700, 0x8900, 0x8B00}},
    {K::f12, {0x8600, 0x8800, 0x8A00, 0x8C00}},
    // The grey cursor block gives the same words as the keypad with Num Lock off.
    {K::home, {0x4700, 0x4700, 0x7700, 0}},
    {K::up, {0x4800, 0x4800, 0, 0}},
    {K::page_up, {0x4900, 0x4900, 0x8400, 0}},
    {K::left, {0x4B00, 0x4B00, 0x7300, 0}},
    {K::right, {0x4D00, 0x4D00, 0x7400, 0}},
    {K::end, {0x4F00, 0x4F00, 0x7500, 0}},
    {K::down, {0x5000, 0x5000, 0, 0}},
    {K::page_down, {0x5100, 0x5100, 0x7600, 0}},
    {K::insert, {0x5200, 0x5200, 0, 0}},
    {K::del, {0x5300, 0x5300, 0, 0}},
    {K::kp_divide, {0x352F, 0x352F, 0, 0}},
    {K::kp_multiply, {0x372A, 0x372A, 0, 0}},
    {K::kp_minus, {0x4A2D, 0x4A2D, 0, 0}},
    {K::kp_plus, {0x4E2B, 0x4E2B, 0, 0}},
    {K::kp_enter, {0x1C0D, 0x1C0D, 0x1C0A, 0}},
};

// The middle key has no cursor meaning, so its four cursor words are 0 and it gives a word only
// while the keypad types digits. The Alt column is 0 throughout, so Alt with a keypad key gives
// nothing.
constexpr KeypadRow keypad_rows[] = {
    {K::kp_7, 0x4737, {0x4700, 0x4700, 0x7700, 0}},
    {K::kp_8, 0x4838, {0x4800, 0x4800, 0, 0}},
    {K::kp_9, 0x4939, {0x4900, 0x4900, 0x8400, 0}},
    {K::kp_4, 0x4B34, {0x4B00, 0x4B00, 0x7300, 0}},
    {K::kp_5, 0x4C35, {0, 0, 0, 0}},
    {K::kp_6, 0x4D36, {0x4D00, 0x4D00, 0x7400, 0}},
    {K::kp_1, 0x4F31, {0x4F00, 0x4F00, 0x7500, 0}},
    {K::kp_2, 0x5032, {0x5000, 0x5000, 0, 0}},
    {K::kp_3, 0x5133, {0x5100, 0x5100, 0x7600, 0}},
    {K::kp_0, 0x5230, {0x5200, 0x5200, 0, 0}},
    {K::kp_period, 0x532E, {0x5300, 0x5300, 0, 0}},
};

// Alt wins over Ctrl, and Ctrl over Shift, as in the BIOS; `shifted` is Shift as it applies
// to this key (for letters, already reversed by Caps Lock).
uint16_t pick(const KeyWords& words, const PcModifiers& modifiers, bool shifted) {
  // The first modifier that matches decides, even when its word is 0: Ctrl+Shift+1 gives 0 and
  // does not fall back to the '!' of Shift.
  if (modifiers.alt) return words.alt;
  if (modifiers.ctrl) return words.ctrl;
  return shifted ? words.shift : words.normal;
}

// Serves both row types, as it needs only a `key` member. The result points into the table itself,
// which is constant and lives as long as the program; null means that the key is not in this
// table.
template <typename Row, size_t n>
const Row* find(const Row (&rows)[n], PcKey key) {
  const Row* it = std::find_if(rows, rows + n, [key](const Row& r) { return r.key == key; });
  return it == rows + n ? nullptr : it;
}

// Ctrl and Alt take the key out of digit mode: keypad 7 gives 0x4737 while typing digits, but
// 0x7700 with Ctrl. Shift is not looked at in digit mode, because the caller has already counted
// it in `keypad_digits`.
uint16_t keypad_word(const KeypadRow& row, const PcModifiers& modifiers) {
  if (modifiers.keypad_digits && !modifiers.alt && !modifiers.ctrl) return row.digit;
  return pick(row.cursor, modifiers, modifiers.shift);
}

}  // namespace

// Shift and Caps Lock cancel each other for letters, hence the inequality: either one alone gives
// 'Q' for the Q key, both together give 'q'.
uint16_t pc_key_word(PcKey key, const PcModifiers& modifiers) {
  if (const KeyRow* row = find(letter_rows, key))
    return pick(row->words, modifiers, modifiers.shift != modifiers.caps_lock);
  // Caps Lock is left out here, so the 1 key still gives 0x0231 while it is on.
  if (const KeyRow* row = find(other_rows, key))
    return pick(row->words, modifiers, modifiers.shift);
  if (const KeypadRow* row = find(keypad_rows, key)) return keypad_word(*row, modifiers);
  return 0;
}

}  // namespace hdy
