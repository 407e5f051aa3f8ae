#pragma once
// The text cursor's shape in its video-BIOS form: start line in the high byte, end line in the
// low byte, bit 5 of the high byte hides it.
#include <cstdint>

namespace hdy {

constexpr uint16_t hidden_cursor_shape = 0x2000;

uint16_t get_cursor_shape();
void set_cursor_shape(uint16_t shape);

}  // namespace hdy
