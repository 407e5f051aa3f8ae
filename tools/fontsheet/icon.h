#pragma once
// The program's icon: one glyph of a stroked font, its strokes drawn thick and smooth on the
// PC's blue, as PNG pictures at the usual icon sizes and as an SVG drawing of the same lines.
#include <string>
#include <vector>

#include "image/png_writer.h"
#include "render/graphics/chr_font.h"

namespace hdy::sheet {

// The square picture of `code` at `size` pixels.
RgbImage icon_image(const ChrFont& font, int code, int size);
// The same picture as an SVG document.
std::string icon_svg(const ChrFont& font, int code);

}  // namespace hdy::sheet
