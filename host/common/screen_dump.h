#pragma once
// The text screen as plain lines, for the normal screen after the program has ended with an
// error: its message stays readable, as it did on the PC's screen.
#include <string>

#include "machine/screen.h"

namespace hdy {

// The screen's rows without their trailing blanks, blank rows at the top and bottom left out,
// each line ended by "\n".
std::string screen_dump(const TextScreen& screen);

}  // namespace hdy
