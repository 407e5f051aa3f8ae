#include "render/graphics/chr_font.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "render/graphics/chr_format.h"

namespace hdy {

namespace {

struct Reader {
  const uint8_t* data;
  size_t size;
  uint8_t u8(size_t at) const { return data[at]; }
  unsigned u16(size_t at) const { return unsigned(data[at]) | unsigned(data[at + 1]) << 8; }
};

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Decodes the runs of one alignment (starts at even, or at odd, offsets) in order of their
// starts. A run that starts inside the one being decoded, before its end, shares its operations,
// so every pair of bytes is decoded once.
class RunDecoder {
 public:
  RunDecoder(const Reader& r, ChrFont& font) : r_(r), font_(font) {}
  // The character's run starts at `at`, at or after every start given before.
  void start(size_t character, size_t at) {
    while (open_ && cursor_ < at) step();
    if (!open_) open_ = true, cursor_ = at;
    font_.runs[character].start = font_.ops.size();
    waiting_.push_back(character);
  }
  // Decodes the open run to its end; the characters it leaves unended when the image stops.
  std::vector<size_t> finish() {
    while (open_ && cursor_ + 1 < r_.size) step();
    return open_ ? waiting_ : std::vector<size_t>{};
  }

 private:
  void step() {
    const uint8_t a = r_.u8(cursor_), b = r_.u8(cursor_ + 1);
    cursor_ += 2;
    const bool op1 = a & chr::op_bit, op2 = b & chr::op_bit;
    if (!op1 && !op2) return close();
    // The fourth combination (0, 1) draws nothing in any font we read; it is skipped.
    if (op1)
      font_.ops.push_back(
          {op2, int8_t(chr::decode_coordinate(a)), int8_t(chr::decode_coordinate(b))});
  }
  void close() {
    for (size_t character : waiting_)
      font_.runs[character].length = font_.ops.size() - font_.runs[character].start;
    waiting_.clear();
    open_ = false;
  }

  const Reader& r_;
  ChrFont& font_;
  size_t cursor_ = 0;
  bool open_ = false;
  std::vector<size_t> waiting_;  // the characters whose runs end where the open one ends
};

// Decodes every run that starts inside the image; true for each character whose run does not
// end inside it.
std::vector<bool> decode_runs(const Reader& r, const std::vector<size_t>& starts, ChrFont& font) {
  std::vector<size_t> order;
  for (size_t i = 0; i < starts.size(); ++i)
    if (starts[i] < r.size) order.push_back(i);
  std::vector<bool> unended(starts.size());
  if (order.empty()) return unended;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return std::pair(starts[a], a) < std::pair(starts[b], b); });
  font.ops.reserve((r.size - starts[order.front()]) / 2);
  for (size_t alignment : {0u, 1u}) {
    RunDecoder decoder(r, font);
    for (size_t i : order)
      if (starts[i] % 2 == alignment) decoder.start(i, starts[i]);
    for (size_t i : decoder.finish()) unended[i] = true;
  }
  return unended;
}

bool read_file_header(const Reader& r, ChrFont& font, size_t& header_size, std::string* error) {
  constexpr size_t signature_size = sizeof chr::signature;
  if (r.size < signature_size || std::memcmp(r.data, chr::signature, signature_size) != 0)
    return fail(error, "not a stroked font (signature)");
  size_t at = signature_size;
  while (at < r.size && r.u8(at) != chr::header_end_mark) ++at;
  if (at + chr::header_fields_size > r.size) return fail(error, "file header is cut short");
  header_size = r.u16(at + chr::header_size_at);
  font.name.assign(reinterpret_cast<const char*>(r.data + at + chr::name_at), chr::name_size);
  if (header_size < at + chr::header_fields_size || header_size + chr::font_header_size > r.size)
    return fail(error, "header size points outside the file");
  return true;
}

bool read_font_header(const Reader& r, size_t base, ChrFont& font, size_t& strokes_at,
                      std::string* error) {
  if (r.u8(base) != chr::font_header_mark) return fail(error, "font header signature is not '+'");
  font.char_count = int(r.u16(base + chr::char_count_at));
  font.first_char = r.u8(base + chr::first_char_at);
  strokes_at = base + r.u16(base + chr::strokes_offset_at);
  font.top = int8_t(r.u8(base + chr::top_at));
  font.baseline = int8_t(r.u8(base + chr::baseline_at));
  font.bottom = int8_t(r.u8(base + chr::bottom_at));
  const size_t count = size_t(font.char_count);
  if (count == 0 || font.first_char + font.char_count > 256)
    return fail(error, "character count out of range");
  if (base + chr::font_header_size + chr::table_bytes_per_char * count > strokes_at ||
      strokes_at > r.size)
    return fail(error, "stroke data offset points outside the file");
  return true;
}

// The first refusal, in character order, of a run that starts or ends outside the image.
bool runs_fit(const std::vector<size_t>& starts, const std::vector<bool>& unended, size_t size,
              std::string* error) {
  for (size_t i = 0; i < starts.size(); ++i) {
    if (starts[i] >= size)
      return fail(error, "a character's offset points past the end of the font");
    if (unended[i]) return fail(error, "stroke data runs past the end of the font");
  }
  return true;
}

}  // namespace

std::span<const StrokeOp> ChrFont::glyph(int code) const {
  if (!has(code)) return {};
  const GlyphRun& run = runs[size_t(code - first_char)];
  return std::span(ops).subspan(run.start, run.length);
}

std::optional<ChrFont> parse_chr(const uint8_t* data, size_t size, std::string* error) {
  const Reader r{data, size};
  ChrFont font;
  size_t base = 0, strokes_at = 0;
  if (!data || !read_file_header(r, font, base, error) ||
      !read_font_header(r, base, font, strokes_at, error))
    return std::nullopt;
  const size_t count = size_t(font.char_count);
  const size_t offsets = base + chr::font_header_size, widths = offsets + 2 * count;
  font.widths.assign(data + widths, data + widths + count);
  std::vector<size_t> starts(count);
  for (size_t i = 0; i < count; ++i) starts[i] = strokes_at + r.u16(offsets + 2 * i);
  font.runs.resize(count);
  if (!runs_fit(starts, decode_runs(r, starts, font), size, error)) return std::nullopt;
  return font;
}

GlyphExtent glyph_extent(std::span<const StrokeOp> ops) {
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
