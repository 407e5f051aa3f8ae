// The CHR reader alone, fast enough for millions of inputs: a refused image says why, an accepted
// one is decoded whole, every glyph in reach of its tables and its strokes in the format's range,
// and its decoded operations never outnumber the image's bytes.
#include <string>

#include "fuzz/fuzz_session.h"
#include "render/graphics/chr_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  std::string why;
  const std::optional<ChrFont> font = parse_chr(data, size, &why);
  if (!font) {
    fuzz::require(!why.empty(), "a refused font without a reason");
    return 0;
  }
  const size_t count = size_t(font->char_count);
  fuzz::require(count > 0 && font->first_char + font->char_count <= 256 &&
                    font->widths.size() == count && font->runs.size() == count,
                "the tables do not hold every character");
  fuzz::require(font->ops.size() <= size, "more operations decoded than the image has bytes");
  for (const GlyphRun& run : font->runs)
    fuzz::require(run.start + run.length <= font->ops.size(), "a glyph outside the operations");
  // Every glyph is a view into the operations: each is checked once, however many share it.
  for (const StrokeOp& op : font->ops)
    fuzz::require(op.x >= -64 && op.x < 64 && op.y >= -64 && op.y < 64,
                  "a stroke outside the format's range");
  return 0;
}
