/*
 * Assembles whole CHR font images in memory, either from glyph drawings or from a ready offset
 * table and stroke bytes. Each public builder of an image prepares offsets, widths and runs and
 * ends in chr_image, which joins them behind a font header. The file header is made last, because
 * it records the size of all that follows it. Offsets and runs go in as given, so a test can make
 * characters share or overlap their strokes.
 */
#include "chr_fixture.h"

#include <algorithm>
#include <iterator>

#include "render/graphics/chr_format.h"

namespace hdy::test {

namespace {

void set16(std::vector<uint8_t>& out, size_t at, size_t v) {
  out[at] = uint8_t(v & 0xFF);
  out[at + 1] = uint8_t(v >> 8 & 0xFF);
}

void put16(std::vector<uint8_t>& out, size_t v) {
  out.resize(out.size() + 2);
  set16(out, out.size() - 2, v);
}

std::vector<uint8_t> file_header(const std::string& name, size_t data_size) {
  std::vector<uint8_t> file(std::begin(chr::signature), std::end(chr::signature));
  for (char c : std::string("test font\r\n")) file.push_back(uint8_t(c));
  const size_t mark = file.size();
  // Grow to the full header before setting fields by index; the zeros also fill whatever no field
  // covers. The mark's position must be taken before this, while the size is still the
  // description's end.
  file.resize(chr::file_header_size, 0);
  file[mark] = chr::header_end_mark;
  set16(file, mark + chr::header_size_at, chr::file_header_size);
  std::copy(name.begin(), name.end(), file.begin() + std::ptrdiff_t(mark + chr::name_at));
  // Only the low 16 bits fit: a 1 MiB image has 0xFFF80 bytes of data and stores 0xFF80.
  set16(file, mark + chr::data_size_at, data_size);
  std::copy(std::begin(chr::version), std::end(chr::version),
            file.begin() + std::ptrdiff_t(mark + chr::version_at));
  return file;
}

std::vector<uint8_t> font_header(int first, int top, int bottom, size_t count) {
  std::vector<uint8_t> data(chr::font_header_size, 0);
  data[0] = chr::font_header_mark;
  set16(data, chr::char_count_at, count);
  data[chr::first_char_at] = uint8_t(first);
  set16(data, chr::strokes_offset_at, chr::font_header_size + chr::table_bytes_per_char * count);
  data[chr::top_at] = uint8_t(top);
  // A negative bottom is stored as its two's complement byte, -7 as 249.
  data[chr::bottom_at] = uint8_t(bottom);
  return data;
}

std::vector<uint8_t> chr_image(const std::string& name, int first, int top, int bottom,
                               const std::vector<uint8_t>& offsets,
                               const std::vector<uint8_t>& widths,
                               const std::vector<uint8_t>& runs) {
  std::vector<uint8_t> data = font_header(first, top, bottom, widths.size());
  data.insert(data.end(), offsets.begin(), offsets.end());
  data.insert(data.end(), widths.begin(), widths.end());
  data.insert(data.end(), runs.begin(), runs.end());
  std::vector<uint8_t> file = file_header(name, data.size());
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

constexpr size_t header_bytes =
    chr::file_header_size + chr::font_header_size + chr::table_bytes_per_char * 256;

}  // namespace

std::vector<uint8_t> stroke_bytes(const std::vector<StrokeOp>& ops) {
  std::vector<uint8_t> bytes;
  for (const StrokeOp& op : ops) {
    // The x byte is flagged for moves as well as lines, and the y byte tells them apart. So a move
    // to (0, 0) is 0x80 0x00 and cannot be taken for the 0 0 that ends a run.
    bytes.push_back(chr::encode_coordinate(op.x, true));
    bytes.push_back(chr::encode_coordinate(op.y, op.draw));
  }
  return bytes;
}

std::vector<uint8_t> make_chr(const std::string& name, int first, int count, int top, int bottom,
                              const std::vector<GlyphSpec>& glyphs) {
  std::vector<uint8_t> runs, offsets, widths(size_t(count), 0);
  for (int code = first; code < first + count; ++code) {
    // Taken before the glyph's bytes are added, so it is where the run starts. A code without a
    // spec still gets an offset, width 0 and a run holding just its end, and so reads back as an
    // empty glyph.
    put16(offsets, runs.size());
    for (const GlyphSpec& g : glyphs) {
      if (g.code != code) continue;
      widths[size_t(code - first)] = uint8_t(g.width);
      const std::vector<uint8_t> bytes = stroke_bytes(g.ops);
      runs.insert(runs.end(), bytes.begin(), bytes.end());
    }
    runs.insert(runs.end(), {0, 0});
  }
  return chr_image(name, first, top, bottom, offsets, widths, runs);
}

std::vector<uint8_t> make_chr_with_offsets(const std::string& name,
                                           const std::vector<uint16_t>& offsets,
                                           const std::vector<uint8_t>& runs) {
  std::vector<uint8_t> table;
  for (uint16_t offset : offsets) put16(table, offset);
  // Codes beyond the given list get offset 0 and so share the run at the start.
  table.resize(2 * 256);
  return chr_image(name, 0, 40, -7, table, std::vector<uint8_t>(256, 40), runs);
}

std::vector<uint8_t> shared_run_chr(const std::string& name, size_t file_size,
                                    const std::vector<StrokeOp>& pattern) {
  const std::vector<uint8_t> once = stroke_bytes(pattern);
  std::vector<uint8_t> runs;
  // Leaves two bytes for the run's end. The pattern must not be empty, or this would not finish,
  // and file_size must cover the headers and that end, or the unsigned subtraction below would
  // wrap.
  while (header_bytes + runs.size() + once.size() + 2 <= file_size)
    runs.insert(runs.end(), once.begin(), once.end());
  const size_t rest = file_size - header_bytes - 2 - runs.size();
  for (size_t i = 0; i < rest / 2; ++i) runs.insert(runs.end(), {0x80, 0x00});  // moves
  runs.insert(runs.end(), {0, 0});
  if (rest % 2) runs.push_back(0);  // one byte past the run's end makes up the size
  return make_chr_with_offsets(name, std::vector<uint16_t>(256, 0), runs);
}

}  // namespace hdy::test
