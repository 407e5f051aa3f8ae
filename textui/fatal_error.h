#pragma once
// The program's one way out on an error it cannot carry on from.

namespace hdy {

// Clears the screen, writes the message and ends the process with status 1.
[[noreturn]] void fatal_error(const char* message);

}  // namespace hdy
