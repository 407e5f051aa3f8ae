#pragma once
// A dictionary file: the records one after another, 176 bytes each, no header.
#include <cstdint>
#include <vector>

#include "tools/dictc/dict_source.h"

namespace hdy::dictc {

constexpr int record_size = 176;

// Byte 0 the glyph, byte 1 zero, then the word, line 1 and line 2 in zero-filled fields of 12, 81
// and 81 bytes.
std::vector<uint8_t> dictionary_image(const std::vector<DictRecord>& records);

}  // namespace hdy::dictc
