/*
 * Asks kbhit before each getch, so the loop never waits for a key.
 */
#include "dictionary/typed_ahead.h"

#include "textui/console/console.h"

namespace hdy {

void discard_typed_ahead() {
  while (kbhit()) getch();
}

}  // namespace hdy
