#pragma once
// Lays the tiles of one section out in a grid: every tile cropped to the same box (the ink of
// all of them, with room for the label), so that sizes compare at a glance.
#include <vector>

#include "image/png_writer.h"
#include "tools/fontsheet/tile.h"

namespace hdy::sheet {

struct Section {
  std::vector<TileSpec> tiles;
  int columns = 8;
  bool whole_screen = false;  // keep the whole screen instead of the ink box
};

RgbImage compose(const Section& section);

// Every tile alone, without its label, cropped to the same box (the ink of all of them) and
// with each pixel repeated `zoom` times across and down.
std::vector<RgbImage> each_alone(const Section& section, int zoom);

}  // namespace hdy::sheet
