#include "textui/fatal_error.h"

#include "machine/machine.h"
#include "textui/console/console.h"

namespace hdy {

void fatal_error(const char* message) {
  window(1, 1, 80, 25);  // a box may have narrowed the window: the message gets the whole screen
  clrscr();
  cputs(message);
  machine_end(1);
}

}  // namespace hdy
