#include "chr_fixture.h"

namespace hdy::test {

namespace {

void put16(std::vector<uint8_t>& out, size_t v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t(v >> 8 & 0xFF));
}

std::vector<uint8_t> chr_image(const std::string& name, int first, int top, int bottom,
                               const std::vector<uint8_t>& offsets,
                               const std::vector<uint8_t>& widths,
                               const std::vector<uint8_t>& runs) {
  const size_t count = widths.size();
  std::vector<uint8_t> data = {'+'};
  put16(data, count);
  data.push_back(0);
  data.push_back(uint8_t(first));
  put16(data, 16 + 3 * count);
  data.insert(data.end(), {0, uint8_t(top), 0, uint8_t(bottom), 0, 0, 0, 0, 0});
  data.insert(data.end(), offsets.begin(), offsets.end());
  data.insert(data.end(), widths.begin(), widths.end());
  data.insert(data.end(), runs.begin(), runs.end());
  std::vector<uint8_t> file = {'P', 'K', 8, 8};
  for (char c : std::string("test font\r\n\x1a")) file.push_back(uint8_t(c));
  put16(file, 128);
  file.insert(file.end(), name.begin(), name.end());
  put16(file, data.size());
  file.insert(file.end(), {1, 0, 1, 0});
  file.resize(128, 0);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

constexpr size_t header_bytes = 128 + 16 + 3 * 256;

}  // namespace

std::vector<uint8_t> stroke_bytes(const std::vector<StrokeOp>& ops) {
  std::vector<uint8_t> bytes;
  for (const StrokeOp& op : ops) {
    bytes.push_back(uint8_t(0x80 | (op.x & 0x7F)));
    bytes.push_back(uint8_t((op.draw ? 0x80 : 0) | (op.y & 0x7F)));
  }
  return bytes;
}

std::vector<uint8_t> make_chr(const std::string& name, int first, int count, int top, int bottom,
                              const std::vector<GlyphSpec>& glyphs) {
  std::vector<uint8_t> runs, offsets, widths(size_t(count), 0);
  for (int code = first; code < first + count; ++code) {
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
  table.resize(2 * 256);
  return chr_image(name, 0, 40, -7, table, std::vector<uint8_t>(256, 40), runs);
}

std::vector<uint8_t> shared_run_chr(const std::string& name, size_t file_size,
                                    const std::vector<StrokeOp>& pattern) {
  const std::vector<uint8_t> once = stroke_bytes(pattern);
  std::vector<uint8_t> runs;
  while (header_bytes + runs.size() + once.size() + 2 <= file_size)
    runs.insert(runs.end(), once.begin(), once.end());
  const size_t rest = file_size - header_bytes - 2 - runs.size();
  for (size_t i = 0; i < rest / 2; ++i) runs.insert(runs.end(), {0x80, 0x00});  // moves
  runs.insert(runs.end(), {0, 0});
  if (rest % 2) runs.push_back(0);  // one byte past the run's end makes up the size
  return make_chr_with_offsets(name, std::vector<uint16_t>(256, 0), runs);
}

}  // namespace hdy::test
