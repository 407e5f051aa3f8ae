/*
 * Empties the keyboard through kbhit and getch.
 */
#include "textui/drain_keys.h"

#include "textui/console/console.h"

namespace hdy {

void drain_keys() {
  while (kbhit()) getch();
}

// An extended key returns 0, and its scan code is drained.
int getch_drained() {
  const int key = getch();
  drain_keys();
  return key;
}

}  // namespace hdy
