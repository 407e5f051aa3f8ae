#pragma once
// Builds small CHR images for tests: each glyph a width and a list of (draw, x, y) operations.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "render/graphics/chr_font.h"

namespace hdy::test {

struct GlyphSpec {
  int code;
  int width;
  std::vector<StrokeOp> ops;
};

std::vector<uint8_t> make_chr(const std::string& name, int first, int count, int top, int bottom,
                              const std::vector<GlyphSpec>& glyphs);

// The stroke bytes of operations, without the run's end.
std::vector<uint8_t> stroke_bytes(const std::vector<StrokeOp>& ops);

// A font of all 256 codes whose offsets are given, in stroke data of `runs` bytes.
std::vector<uint8_t> make_chr_with_offsets(const std::string& name,
                                           const std::vector<uint16_t>& offsets,
                                           const std::vector<uint8_t>& runs);

// A font of `file_size` bytes whose 256 characters all start at one run: `pattern` repeated
// until the file is full, then the run's end.
std::vector<uint8_t> shared_run_chr(const std::string& name, size_t file_size,
                                    const std::vector<StrokeOp>& pattern);

}  // namespace hdy::test
