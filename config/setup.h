#pragma once
#include "config/adapter_clamp.h"

namespace hdy {

// The Setup screen: the twelve settings, their pickers and editors, and the closing question. An
// adapter chosen above the detected one is lowered to it.
void setup_screen(FoundAdapter detected);

}  // namespace hdy
