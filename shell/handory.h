#pragma once
#include "machine/port.h"

namespace hdy {

// Runs Handory on a host from start-up to its end; the end always comes through
// host.end_process, so this never returns normally.
[[noreturn]] void handory_main(Host& host);

}  // namespace hdy
