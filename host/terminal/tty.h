#pragma once
// The terminal on standard input and output: raw mode and the alternate screen while we run,
// the terminal as it was on every way out (a normal end, a signal, a crash), its size, and
// waiting for its input.
#include <string>
#include <string_view>

#include "host/terminal/terminal_traits.h"

namespace hdy::tty {

struct Size {
  int columns = 80;
  int rows = 25;
  int cell_width = 0;  // pixels of one cell, 0 when the terminal does not say
  int cell_height = 0;
};

// True when standard input and output are both a terminal.
bool available();
// Takes the terminal over. From here on any end of the process gives it back as it was.
void enter(const TerminalTraits& traits);
// Gives the terminal back; does nothing when it was not taken.
void leave();
// Called by the handler of a signal that ends the process, once the terminal is given back and
// before the signal ends it, with the signal's number: for work that must not be cut off (a
// save in progress finished or undone), async-signal-safe only. One hook; nullptr removes it.
void on_ending_signal(void (*hook)(int signal));
void write_all(std::string_view bytes);
Size size();

struct Input {
  std::string bytes;
  bool resized = false;  // the size changed, or the terminal came back after a stop
  bool closed = false;   // the terminal is gone: no more input will come
};
// Waits for input, a resize or the end of the timeout (negative: no end), whichever is first.
Input wait_input(int timeout_ms);

}  // namespace hdy::tty
