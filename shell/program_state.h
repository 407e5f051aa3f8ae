#pragma once
#include "machine/port.h"

namespace hdy {

// Puts every program-wide table and value in the state the program has when it is loaded
// (zeros), so that each run, in a test process too, starts alike.
void reset_program_state();
// Attaches the machine to the host and puts it, its console and graphics library and the program
// in their power-on state: the one start of every run.
void power_on(Host& host);
// The same state without a host: nothing of the run is kept, for a process that runs the
// program many times and counts what each run leaves allocated (the fuzz targets).
void power_off();

}  // namespace hdy
