#pragma once
// The PC keyboard as the BIOS reads it (US layout): for each key, the word the keyboard BIOS
// hands out (scan code set 1 high, ASCII or 0 low) alone and with Shift, Ctrl or Alt. Hosts
// keep only their own column: which of their keys is which PC key.
#include <cstdint>

namespace hdy {

// The keys that reach the program, named by their place on a US keyboard.
enum class PcKey : uint8_t {
  none,
  // clang-format off
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9, digit0,
  minus, equals, backspace, tab, left_bracket, right_bracket, enter, semicolon, apostrophe,
  grave, backslash, comma, period, slash, space, escape,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  home, up, page_up, left, right, end, down, page_down, insert, del,
  kp_divide, kp_multiply, kp_minus, kp_plus, kp_enter,
  kp_7, kp_8, kp_9, kp_4, kp_5, kp_6, kp_1, kp_2, kp_3, kp_0, kp_period,
  // clang-format on
};

// What is held with a key. `keypad_digits`: the keypad types digits (the host knows how Num
// Lock and Shift combine on its system); Caps Lock applies to letters only.
struct PcModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool caps_lock = false;
  bool keypad_digits = false;
};

// 0 when the BIOS gives nothing for this key and modifiers.
uint16_t pc_key_word(PcKey key, const PcModifiers& modifiers);

}  // namespace hdy
