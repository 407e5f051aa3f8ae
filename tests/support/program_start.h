#pragma once
// The start of a test, fuzz target or benchmark that runs parts of the program without start-up's
// file reads, as start-up leaves the machine.
#include "machine/port.h"

namespace hdy::test {

// Powers the machine on with the host and registers both graphics drivers.
void start_machine(Host& host);
// start_machine, then the sign fonts registered, the host's adapter detected and the
// configuration at its defaults with that adapter's preset, as after a start without HDY.CFG.
void start_program(Host& host);

}  // namespace hdy::test
