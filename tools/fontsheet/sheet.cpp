/*
 * Renders the tiles of a section twice: crop_box first draws them without labels to find the box
 * they share, then compose or each_alone draws them again and paste copies that box out of each
 * screen. The box is limited by the size of the last screen drawn, so all tiles of a section must
 * use the same mode.
 */
#include "tools/fontsheet/sheet.h"

#include <algorithm>

namespace hdy::sheet {

namespace {

constexpr int margin = 4, label_height = 10, gap = 2;
constexpr int alone_margin = 12;  // a hand alone keeps clear of the picture's edges
constexpr uint32_t gap_color = 0x303030;

Box full(const GraphicsScreen& s) {
  return {0, 0, s.width - 1, s.height - 1};
}

Box clamp(const Box& b, const GraphicsScreen& s) {
  return {std::max(b.left, 0), std::max(b.top, 0), std::min(b.right, s.width - 1),
          std::min(b.bottom, s.height - 1)};
}

// The crop box of a section: the union of the tiles' ink, with a margin (`pad`) and the label
// strip (`strip` high) above.
Box crop_box(const Section& section, int pad, int strip) {
  Box ink;
  size_t label = 0;
  GraphicsScreen screen;
  for (const TileSpec& t : section.tiles) {
    screen = render_tile(t, std::nullopt);
    ink = unite(ink, ink_box(screen));
    label = std::max(label, t.label.size());
  }
  // A section whose tiles are all blank has no ink to crop to and also keeps the whole screen.
  if (section.whole_screen || ink.empty()) return full(screen);
  Box box{ink.left - pad, ink.top - pad - strip, ink.right + pad, ink.bottom + pad};
  // Label characters are 8 pixels wide, so narrow ink is widened to fit the longest label: "65 A"
  // asks for 34 pixels.
  box.right = std::max(box.right, box.left + 8 * int(label) + 1);
  return clamp(box, screen);
}

void paste(RgbImage& image, const GraphicsScreen& s, const Box& box, int at_x, int at_y,
           int zoom = 1) {
  for (int y = 0; y < box.height() * zoom; ++y)
    for (int x = 0; x < box.width() * zoom; ++x) {
      // The integer division repeats source pixels: at zoom 2, rows 0 and 1 both read box.top. The
      // target is not bounds-checked, so it must have room for the whole zoomed box.
      const size_t from =
          size_t(box.top + y / zoom) * size_t(s.width) + size_t(box.left + x / zoom);
      image.pixels[size_t(at_y + y) * size_t(image.width) + size_t(at_x + x)] =
          s.palette[s.pixels[from] & 15];
    }
}

}  // namespace

RgbImage compose(const Section& section) {
  if (section.tiles.empty()) return {};
  const Box box = crop_box(section, margin, label_height);
  // With fewer tiles than columns the grid shrinks to the tiles.
  const int columns = std::min(section.columns, int(section.tiles.size()));
  // Rounds up, so 62 tiles in 6 columns take 11 rows; unused cells keep gap_color.
  const int rows = (int(section.tiles.size()) + columns - 1) / columns;
  RgbImage image{columns * (box.width() + gap) - gap, rows * (box.height() + gap) - gap, {}};
  image.pixels.assign(size_t(image.width) * size_t(image.height), gap_color);
  for (size_t i = 0; i < section.tiles.size(); ++i) {
    const int column = int(i) % columns, row = int(i) / columns;
    const GraphicsScreen s = render_tile(section.tiles[i], std::pair{box.left + 1, box.top + 1});
    paste(image, s, box, column * (box.width() + gap), row * (box.height() + gap));
  }
  return image;
}

std::vector<RgbImage> each_alone(const Section& section, int zoom) {
  const Box box = crop_box(section, alone_margin, 0);
  std::vector<RgbImage> images;
  for (const TileSpec& tile : section.tiles) {
    RgbImage image{box.width() * zoom, box.height() * zoom, {}};
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    paste(image, render_tile(tile, std::nullopt), box, 0, 0, zoom);
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace hdy::sheet
