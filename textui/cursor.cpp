/*
 * Reads and sets the cursor shape through int86, with one register block as both input and output.
 */
#include "textui/cursor.h"

#include "textui/console/console.h"

namespace hdy {

uint16_t get_cursor_shape() {
  REGS regs;
  regs.set_ah(0x03);
  int86(0x10, &regs, &regs);
  return regs.x.cx;
}

void set_cursor_shape(uint16_t shape) {
  REGS regs;
  regs.set_ah(0x01);
  regs.x.cx = shape;
  int86(0x10, &regs, &regs);
}

}  // namespace hdy
