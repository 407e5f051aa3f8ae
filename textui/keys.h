#pragma once
// The keys as the program reads them: the ASCII code (1-255), otherwise 256 plus the scan code of
// an extended key. Made from the BIOS words, so every key is named once.
#include <cstdint>

#include "machine/bios_keys.h"

namespace hdy {

using KeyCode = int16_t;

constexpr KeyCode key_code(uint16_t bios_word) {
  const int ascii = bios_word & 0xFF, scan = bios_word >> 8 & 0xFF;
  return KeyCode(ascii != 0 ? ascii : 256 + scan);
}

constexpr KeyCode key_backspace = key_code(bios::backspace), key_enter = key_code(bios::enter),
                  key_esc = key_code(bios::esc), key_f1 = key_code(bios::f1),
                  key_up = key_code(bios::up), key_left = key_code(bios::left),
                  key_right = key_code(bios::right), key_down = key_code(bios::down);

}  // namespace hdy
