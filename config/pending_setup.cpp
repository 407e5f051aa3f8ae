#include "config/setup.h"

namespace hdy {

// Setup is not built yet: the menu comes straight back.
void setup_screen() {}

}  // namespace hdy
