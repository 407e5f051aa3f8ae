#pragma once
// The one checked reader of stroked fonts in the CHR format. A damaged image is refused with a
// reason; an accepted one is fully decoded, so drawing never looks at the raw bytes again.
// Characters whose runs start in the same stroke data share its decoding: a font never takes
// more than three bytes of operations per byte of its file, however its offsets overlap.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hdy {

struct StrokeOp {
  bool draw = false;  // false: move the pen to (x, y); true: draw a line from the pen to (x, y)
  int8_t x = 0;       // font units from the character's origin on the baseline
  int8_t y = 0;       // y counts upwards
};

// Where a character's operations lie in its font's decoded operations.
struct GlyphRun {
  size_t start = 0;
  size_t length = 0;
};

struct ChrFont {
  std::string name;  // four letters from the file header ("SANS", "LITT")
  int first_char = 0;
  int char_count = 0;
  int top = 0;  // top of capitals above the origin
  int baseline = 0;
  int bottom = 0;               // bottom of descenders (negative below the baseline)
  std::vector<uint8_t> widths;  // advance width of each character
  std::vector<StrokeOp> ops;    // the stroke data decoded, each pair of bytes at most once
  std::vector<GlyphRun> runs;   // each character's operations in `ops`

  bool has(int code) const { return code >= first_char && code < first_char + char_count; }
  int width(int code) const { return has(code) ? widths[size_t(code - first_char)] : 0; }
  // Empty for a code outside the font.
  std::span<const StrokeOp> glyph(int code) const;
};

// The extremes of a glyph's coordinates; an empty glyph keeps the starting values.
struct GlyphExtent {
  int left = 127, right = -128, bottom = 127, top = -128;
};
GlyphExtent glyph_extent(std::span<const StrokeOp> ops);

// Decodes a CHR image. Refuses a wrong signature, sizes or offsets that point outside the image,
// and stroke runs that are not ended inside it; `error` then says why.
std::optional<ChrFont> parse_chr(const uint8_t* data, size_t size, std::string* error = nullptr);

}  // namespace hdy
