#pragma once
// BIOS key words of a US keyboard: set-1 scan code high, ASCII low (0 for keys that type none).
// The one list of named keys: hosts deliver these words, the program's key codes are made from
// them (textui/keys.h), tests script them.
#include <cstdint>

namespace hdy::bios {

inline constexpr uint16_t esc = 0x011B, backspace = 0x0E08, tab = 0x0F09, back_tab = 0x0F00,
                          enter = 0x1C0D, space = 0x3920, ctrl_c = 0x2E03;
inline constexpr uint16_t f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00, f5 = 0x3F00,
                          f6 = 0x4000, f7 = 0x4100, f8 = 0x4200, f9 = 0x4300, f10 = 0x4400,
                          f11 = 0x8500, f12 = 0x8600;
inline constexpr uint16_t home = 0x4700, up = 0x4800, page_up = 0x4900, left = 0x4B00,
                          right = 0x4D00, end = 0x4F00, down = 0x5000, page_down = 0x5100,
                          insert = 0x5200, del = 0x5300;

}  // namespace hdy::bios
