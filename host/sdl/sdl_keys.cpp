#include "host/sdl/sdl_keys.h"

#include <algorithm>

namespace hdy {

namespace {

// What the BIOS gives for a key alone and with Shift, Ctrl or Alt; 0 where it gives nothing.
struct KeyWords {
  uint16_t normal, shift, ctrl, alt;
};

struct KeyRow {
  SDL_Scancode key;
  KeyWords words;
};

// Keypad keys give `digit` while Num Lock is on (Shift reverses it), else their cursor words.
struct KeypadRow {
  SDL_Scancode key;
  uint16_t digit;
  KeyWords cursor;
};

constexpr KeyRow letter(SDL_Scancode key, uint16_t scan, char lower) {
  const uint16_t high = uint16_t(scan << 8);
  const auto ascii = uint16_t(lower);
  return {key,
          {uint16_t(high | ascii), uint16_t(high | (ascii - 0x20)), uint16_t(high | (ascii - 0x60)),
           high}};
}

constexpr KeyRow letter_rows[] = {
    letter(SDL_SCANCODE_Q, 0x10, 'q'), letter(SDL_SCANCODE_W, 0x11, 'w'),
    letter(SDL_SCANCODE_E, 0x12, 'e'), letter(SDL_SCANCODE_R, 0x13, 'r'),
    letter(SDL_SCANCODE_T, 0x14, 't'), letter(SDL_SCANCODE_Y, 0x15, 'y'),
    letter(SDL_SCANCODE_U, 0x16, 'u'), letter(SDL_SCANCODE_I, 0x17, 'i'),
    letter(SDL_SCANCODE_O, 0x18, 'o'), letter(SDL_SCANCODE_P, 0x19, 'p'),
    letter(SDL_SCANCODE_A, 0x1E, 'a'), letter(SDL_SCANCODE_S, 0x1F, 's'),
    letter(SDL_SCANCODE_D, 0x20, 'd'), letter(SDL_SCANCODE_F, 0x21, 'f'),
    letter(SDL_SCANCODE_G, 0x22, 'g'), letter(SDL_SCANCODE_H, 0x23, 'h'),
    letter(SDL_SCANCODE_J, 0x24, 'j'), letter(SDL_SCANCODE_K, 0x25, 'k'),
    letter(SDL_SCANCODE_L, 0x26, 'l'), letter(SDL_SCANCODE_Z, 0x2C, 'z'),
    letter(SDL_SCANCODE_X, 0x2D, 'x'), letter(SDL_SCANCODE_C, 0x2E, 'c'),
    letter(SDL_SCANCODE_V, 0x2F, 'v'), letter(SDL_SCANCODE_B, 0x30, 'b'),
    letter(SDL_SCANCODE_N, 0x31, 'n'), letter(SDL_SCANCODE_M, 0x32, 'm'),
};

constexpr KeyRow other_rows[] = {
    {SDL_SCANCODE_ESCAPE, {0x011B, 0x011B, 0x011B, 0}},
    {SDL_SCANCODE_1, {0x0231, 0x0221, 0, 0x7800}},
    {SDL_SCANCODE_2, {0x0332, 0x0340, 0x0300, 0x7900}},
    {SDL_SCANCODE_3, {0x0433, 0x0423, 0, 0x7A00}},
    {SDL_SCANCODE_4, {0x0534, 0x0524, 0, 0x7B00}},
    {SDL_SCANCODE_5, {0x0635, 0x0625, 0, 0x7C00}},
    {SDL_SCANCODE_6, {0x0736, 0x075E, 0x071E, 0x7D00}},
    {SDL_SCANCODE_7, {0x0837, 0x0826, 0, 0x7E00}},
    {SDL_SCANCODE_8, {0x0938, 0x092A, 0, 0x7F00}},
    {SDL_SCANCODE_9, {0x0A39, 0x0A28, 0, 0x8000}},
    {SDL_SCANCODE_0, {0x0B30, 0x0B29, 0, 0x8100}},
    {SDL_SCANCODE_MINUS, {0x0C2D, 0x0C5F, 0x0C1F, 0x8200}},
    {SDL_SCANCODE_EQUALS, {0x0D3D, 0x0D2B, 0, 0x8300}},
    {SDL_SCANCODE_BACKSPACE, {0x0E08, 0x0E08, 0x0E7F, 0}},
    {SDL_SCANCODE_TAB, {0x0F09, 0x0F00, 0, 0}},
    {SDL_SCANCODE_LEFTBRACKET, {0x1A5B, 0x1A7B, 0x1A1B, 0}},
    {SDL_SCANCODE_RIGHTBRACKET, {0x1B5D, 0x1B7D, 0x1B1D, 0}},
    {SDL_SCANCODE_RETURN, {0x1C0D, 0x1C0D, 0x1C0A, 0}},
    {SDL_SCANCODE_SEMICOLON, {0x273B, 0x273A, 0, 0}},
    {SDL_SCANCODE_APOSTROPHE, {0x2827, 0x2822, 0, 0}},
    {SDL_SCANCODE_GRAVE, {0x2960, 0x297E, 0, 0}},
    {SDL_SCANCODE_BACKSLASH, {0x2B5C, 0x2B7C, 0x2B1C, 0}},
    {SDL_SCANCODE_NONUSBACKSLASH, {0x2B5C, 0x2B7C, 0x2B1C, 0}},
    {SDL_SCANCODE_COMMA, {0x332C, 0x333C, 0, 0}},
    {SDL_SCANCODE_PERIOD, {0x342E, 0x343E, 0, 0}},
    {SDL_SCANCODE_SLASH, {0x352F, 0x353F, 0, 0}},
    {SDL_SCANCODE_SPACE, {0x3920, 0x3920, 0x3920, 0x3920}},
    {SDL_SCANCODE_F1, {0x3B00, 0x5400, 0x5E00, 0x6800}},
    {SDL_SCANCODE_F2, {0x3C00, 0x5500, 0x5F00, 0x6900}},
    {SDL_SCANCODE_F3, {0x3D00, 0x5600, 0x6000, 0x6A00}},
    {SDL_SCANCODE_F4, {0x3E00, 0x5700, 0x6100, 0x6B00}},
    {SDL_SCANCODE_F5, {0x3F00, 0x5800, 0x6200, 0x6C00}},
    {SDL_SCANCODE_F6, {0x4000, 0x5900, 0x6300, 0x6D00}},
    {SDL_SCANCODE_F7, {0x4100, 0x5A00, 0x6400, 0x6E00}},
    {SDL_SCANCODE_F8, {0x4200, 0x5B00, 0x6500, 0x6F00}},
    {SDL_SCANCODE_F9, {0x4300, 0x5C00, 0x6600, 0x7000}},
    {SDL_SCANCODE_F10, {0x4400, 0x5D00, 0x6700, 0x7100}},
    {SDL_SCANCODE_F11, {0x8500, 0x8700, 0x8900, 0x8B00}},
    {SDL_SCANCODE_F12, {0x8600, 0x8800, 0x8A00, 0x8C00}},
    // The grey cursor block gives the same words as the keypad with Num Lock off.
    {SDL_SCANCODE_HOME, {0x4700, 0x4700, 0x7700, 0}},
    {SDL_SCANCODE_UP, {0x4800, 0x4800, 0, 0}},
    {SDL_SCANCODE_PAGEUP, {0x4900, 0x4900, 0x8400, 0}},
    {SDL_SCANCODE_LEFT, {0x4B00, 0x4B00, 0x7300, 0}},
    {SDL_SCANCODE_RIGHT, {0x4D00, 0x4D00, 0x7400, 0}},
    {SDL_SCANCODE_END, {0x4F00, 0x4F00, 0x7500, 0}},
    {SDL_SCANCODE_DOWN, {0x5000, 0x5000, 0, 0}},
    {SDL_SCANCODE_PAGEDOWN, {0x5100, 0x5100, 0x7600, 0}},
    {SDL_SCANCODE_INSERT, {0x5200, 0x5200, 0, 0}},
    {SDL_SCANCODE_DELETE, {0x5300, 0x5300, 0, 0}},
    {SDL_SCANCODE_KP_DIVIDE, {0x352F, 0x352F, 0, 0}},
    {SDL_SCANCODE_KP_MULTIPLY, {0x372A, 0x372A, 0, 0}},
    {SDL_SCANCODE_KP_MINUS, {0x4A2D, 0x4A2D, 0, 0}},
    {SDL_SCANCODE_KP_PLUS, {0x4E2B, 0x4E2B, 0, 0}},
    {SDL_SCANCODE_KP_ENTER, {0x1C0D, 0x1C0D, 0x1C0A, 0}},
};

constexpr KeypadRow keypad_rows[] = {
    {SDL_SCANCODE_KP_7, 0x4737, {0x4700, 0x4700, 0x7700, 0}},
    {SDL_SCANCODE_KP_8, 0x4838, {0x4800, 0x4800, 0, 0}},
    {SDL_SCANCODE_KP_9, 0x4939, {0x4900, 0x4900, 0x8400, 0}},
    {SDL_SCANCODE_KP_4, 0x4B34, {0x4B00, 0x4B00, 0x7300, 0}},
    {SDL_SCANCODE_KP_5, 0x4C35, {0, 0, 0, 0}},
    {SDL_SCANCODE_KP_6, 0x4D36, {0x4D00, 0x4D00, 0x7400, 0}},
    {SDL_SCANCODE_KP_1, 0x4F31, {0x4F00, 0x4F00, 0x7500, 0}},
    {SDL_SCANCODE_KP_2, 0x5032, {0x5000, 0x5000, 0, 0}},
    {SDL_SCANCODE_KP_3, 0x5133, {0x5100, 0x5100, 0x7600, 0}},
    {SDL_SCANCODE_KP_0, 0x5230, {0x5200, 0x5200, 0, 0}},
    {SDL_SCANCODE_KP_PERIOD, 0x532E, {0x5300, 0x5300, 0, 0}},
};

bool held(uint16_t modifiers, SDL_Keymod which) {
  return (modifiers & which) != 0;
}

// Alt wins over Ctrl, and Ctrl over Shift, as in the BIOS; `shifted` is Shift as it applies
// to this key (for letters, already reversed by Caps Lock).
uint16_t pick(const KeyWords& words, uint16_t modifiers, bool shifted) {
  if (held(modifiers, KMOD_ALT)) return words.alt;
  if (held(modifiers, KMOD_CTRL)) return words.ctrl;
  return shifted ? words.shift : words.normal;
}

template <typename Row, size_t n>
const Row* find(const Row (&rows)[n], SDL_Scancode key) {
  const Row* it = std::find_if(rows, rows + n, [key](const Row& r) { return r.key == key; });
  return it == rows + n ? nullptr : it;
}

uint16_t keypad_word(const KeypadRow& row, uint16_t modifiers) {
  const bool shift = held(modifiers, KMOD_SHIFT);
  const bool digits = held(modifiers, KMOD_NUM) != shift;
  if (digits && !held(modifiers, KMOD_ALT) && !held(modifiers, KMOD_CTRL)) return row.digit;
  return pick(row.cursor, modifiers, shift);
}

}  // namespace

uint16_t bios_key_for(SDL_Scancode key, uint16_t modifiers) {
  const bool shift = held(modifiers, KMOD_SHIFT);
  if (const KeyRow* row = find(letter_rows, key))
    return pick(row->words, modifiers, shift != held(modifiers, KMOD_CAPS));
  if (const KeyRow* row = find(other_rows, key)) return pick(row->words, modifiers, shift);
  if (const KeypadRow* row = find(keypad_rows, key)) return keypad_word(*row, modifiers);
  return 0;
}

HostKey host_key_for(SDL_Scancode key, uint16_t modifiers) {
  if (key == SDL_SCANCODE_PRINTSCREEN) return HostKey::screenshot;
  const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
  if (enter && held(modifiers, KMOD_ALT)) return HostKey::toggle_fullscreen;
  return HostKey::none;
}

}  // namespace hdy
