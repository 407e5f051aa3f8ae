#pragma once
// The shell's program-wide values, one instance, zero at power-on.
#include <cstdint>

namespace hdy {

struct ShellState {
  // The value the last main-menu selection returned; the start position of the next.
  int16_t main_selection = 0;
};

extern ShellState shell_state;

}  // namespace hdy
