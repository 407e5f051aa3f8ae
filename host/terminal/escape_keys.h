#pragma once
// The keys behind the escape sequences of xterm, VT220, rxvt, the Linux console, tmux and
// screen, in normal and in application cursor and keypad mode. Modifier parameters (Shift,
// Ctrl, Alt) are ignored: the key comes through as it is without them.
#include <cstdint>
#include <string_view>

namespace hdy {

// ESC [ params final. 0 for a sequence that stands for no key we pass on.
uint16_t csi_key(std::string_view params, char final);
// ESC O final (SS3).
uint16_t ss3_key(char final);
// ESC [ [ final, the Linux console's F1-F5.
uint16_t linux_function_key(char final);

}  // namespace hdy
