/*
 * Folds detectgraph's answer to CGA, EGA, VGA or -1 and keeps it in the graphics state, which
 * graphics_reset clears.
 */
#include "render/graphics/detected_adapter.h"

#include "render/graphics/graphics.h"
#include "render/graphics/graphics_state.h"

namespace hdy {

void detect_adapter() {
  int driver = DETECT, mode = 0;
  detectgraph(&driver, &mode);
  if (driver == MCGA) driver = CGA;
  if (driver != CGA && driver != EGA && driver != VGA) driver = -1;
  // MCGA arrives here as CGA with mode 5, which mode_info refuses for CGA.
  if (driver == CGA) mode = 0;
  detected_adapter() = {int16_t(driver), int16_t(mode)};
}

DetectedAdapter& detected_adapter() {
  return graphics_state().detected;
}

}  // namespace hdy
