/*
 * Positions the cursor first, since cputs prints from wherever it stands.
 */
#include "textui/write_at.h"

#include "textui/console/console.h"

namespace hdy {

void write_at(int x, int y, const char* text) {
  gotoxy(x, y);
  cputs(text);
}

}  // namespace hdy
