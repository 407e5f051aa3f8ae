#pragma once

namespace hdy {

// Puts every program-wide table and value in the state the program has when it is loaded
// (zeros), so that each run, in a test process too, starts alike.
void reset_program_state();

}  // namespace hdy
