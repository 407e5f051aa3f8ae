#include "render/graphics/chr_font.h"

#include <algorithm>

namespace hdy {

namespace {

constexpr size_t font_header_size = 16;

struct Reader {
  const uint8_t* data;
  size_t size;
  uint8_t u8(size_t at) const { return data[at]; }
  unsigned u16(size_t at) const { return unsigned(data[at]) | unsigned(data[at + 1]) << 8; }
};

int coordinate(uint8_t byte) {
  const int v = byte & 0x7F;
  return v >= 64 ? v - 128 : v;
}

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Decodes one character's run starting at `at`; the run must end with the end operation.
bool decode_run(const Reader& r, size_t at, std::vector<StrokeOp>& ops, std::string* error) {
  for (; at + 1 < r.size; at += 2) {
    const uint8_t a = r.u8(at), b = r.u8(at + 1);
    const bool op1 = a & 0x80, op2 = b & 0x80;
    if (!op1 && !op2) return true;
    // The fourth combination (0, 1) draws nothing in any font we read; it is skipped.
    if (op1) ops.push_back({op2, int8_t(coordinate(a)), int8_t(coordinate(b))});
  }
  return fail(error, "stroke data runs past the end of the font");
}

bool read_file_header(const Reader& r, ChrFont& font, size_t& header_size, std::string* error) {
  if (r.size < 4 || r.u8(0) != 'P' || r.u8(1) != 'K' || r.u8(2) != 8 || r.u8(3) != 8)
    return fail(error, "not a stroked font (signature)");
  size_t at = 4;
  while (at < r.size && r.u8(at) != 0x1A) ++at;
  if (at + 13 > r.size) return fail(error, "file header is cut short");
  header_size = r.u16(at + 1);
  font.name.assign(reinterpret_cast<const char*>(r.data + at + 3), 4);
  if (header_size < at + 13 || header_size + font_header_size > r.size)
    return fail(error, "header size points outside the file");
  return true;
}

bool read_font_header(const Reader& r, size_t base, ChrFont& font, size_t& strokes_at,
                      std::string* error) {
  if (r.u8(base) != '+') return fail(error, "font header signature is not '+'");
  font.char_count = int(r.u16(base + 1));
  font.first_char = r.u8(base + 4);
  strokes_at = base + r.u16(base + 5);
  font.top = int8_t(r.u8(base + 8));
  font.baseline = int8_t(r.u8(base + 9));
  font.bottom = int8_t(r.u8(base + 10));
  const size_t count = size_t(font.char_count);
  if (count == 0 || font.first_char + font.char_count > 256)
    return fail(error, "character count out of range");
  if (base + font_header_size + 3 * count > strokes_at || strokes_at > r.size)
    return fail(error, "stroke data offset points outside the file");
  return true;
}

}  // namespace

const std::vector<StrokeOp>& ChrFont::glyph(int code) const {
  static const std::vector<StrokeOp> none;
  return has(code) ? strokes[size_t(code - first_char)] : none;
}

std::optional<ChrFont> parse_chr(const uint8_t* data, size_t size, std::string* error) {
  const Reader r{data, size};
  ChrFont font;
  size_t base = 0, strokes_at = 0;
  if (!data || !read_file_header(r, font, base, error) ||
      !read_font_header(r, base, font, strokes_at, error))
    return std::nullopt;
  const size_t count = size_t(font.char_count);
  const size_t offsets = base + font_header_size, widths = offsets + 2 * count;
  font.widths.assign(data + widths, data + widths + count);
  font.strokes.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t run = strokes_at + r.u16(offsets + 2 * i);
    if (run >= size) {
      fail(error, "a character's offset points past the end of the font");
      return std::nullopt;
    }
    if (!decode_run(r, run, font.strokes[i], error)) return std::nullopt;
  }
  return font;
}

GlyphExtent glyph_extent(const std::vector<StrokeOp>& ops) {
  GlyphExtent e;
  for (const StrokeOp& op : ops) {
    e.left = std::min<int>(e.left, op.x);
    e.right = std::max<int>(e.right, op.x);
    e.bottom = std::min<int>(e.bottom, op.y);
    e.top = std::max<int>(e.top, op.y);
  }
  return e;
}

}  // namespace hdy
