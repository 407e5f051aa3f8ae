#pragma once
// The adapter the graphics library detected at start-up, as the configuration's clamps take it.
#include "config/adapter_clamp.h"

namespace hdy {

FoundAdapter found_adapter();

}  // namespace hdy
