#pragma once
// A dictionary file: the records one after another, no header.
#include <cstdint>
#include <vector>

#include "tools/dictc/dict_source.h"

namespace hdy::dictc {

// The records in the layout of dictionary/dict_record.h, zero-filled.
std::vector<uint8_t> dictionary_image(const std::vector<DictRecord>& records);

}  // namespace hdy::dictc
