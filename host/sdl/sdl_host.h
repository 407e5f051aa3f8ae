#pragma once
// The window host: the machine's screens in an SDL window, the keyboard, the bell as a tone.
#include <memory>

#include "machine/port.h"

namespace hdy {

// nullptr when no window can be opened (no display to open it on).
std::unique_ptr<Host> make_sdl_host();

}  // namespace hdy
