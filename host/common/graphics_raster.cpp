#include <algorithm>

#include "host/common/raster.h"

namespace hdy {

// A framebuffer shorter than its stated size shows its missing pixels as index 0.
RgbImage render_graphics_screen(const GraphicsScreen& screen) {
  if (screen.width <= 0 || screen.height <= 0) return {};
  const size_t count = size_t(screen.width) * size_t(screen.height);
  RgbImage image{screen.width, screen.height, std::vector<uint32_t>(count, screen.palette[0])};
  const size_t known = std::min(count, screen.pixels.size());
  for (size_t i = 0; i < known; ++i) image.pixels[i] = screen.palette[screen.pixels[i] & 0x0F];
  return image;
}

RgbImage render_display(const Display& display, BlinkPhase phase) {
  return display.graphics ? render_graphics_screen(display.gfx)
                          : render_text_screen(display.text, phase);
}

}  // namespace hdy
