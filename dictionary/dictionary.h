#pragma once

namespace hdy {

// Loads the configured dictionary set at start; a set that cannot be opened ends the program.
void dict_load();
// The word grid and its sign pages, until Esc.
void dict_browser();

}  // namespace hdy
