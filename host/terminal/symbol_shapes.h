#pragma once
// A cell of a graphics screen drawn as a symbol is split into quarters, each ink or not; the
// character that shows that pattern best depends on what the terminal's fonts have.
#include "host/terminal/terminal_traits.h"

namespace hdy {

// The quarters across and down one cell.
constexpr int dots_across = 2;
constexpr int dots_down = 2;

// The character for a pattern of ink quarters: bit `row * dots_across + column` set for each.
char32_t shape_symbol(Charset charset, unsigned dots);

}  // namespace hdy
