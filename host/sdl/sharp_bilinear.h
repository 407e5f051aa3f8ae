#pragma once
// The sharp-bilinear scale done on the CPU into the window's own pixels: a blink then costs
// only the few window pixels that its cells cover, not a whole frame.
#include <cstdint>
#include <vector>

#include "host/common/raster.h"
#include "host/sdl/window_scale.h"
#include "image/png_writer.h"

namespace hdy {

class SharpBilinear {
 public:
  void configure(Size2 source, Size2 target);
  Size2 source() const { return source_; }
  Size2 target() const { return target_; }
  // Writes the target pixels that the source block `changed` reaches into `out` (`pitch`
  // pixels a row) and returns the target block written.
  PixelRect draw(const RgbImage& picture, PixelRect changed, uint32_t* out, int pitch) const;

 private:
  Size2 source_;
  Size2 target_;
  std::vector<AxisSample> columns_;
  std::vector<AxisSample> rows_;
};

}  // namespace hdy
