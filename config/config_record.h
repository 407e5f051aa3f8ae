#pragma once
// The configuration record as HDY.CFG holds it: 41 bytes, 16-bit little-endian fields one after
// another without padding. Converted field by field, so the compiler's struct layout and the
// host's byte order never reach the file.
#include <array>
#include <cstddef>
#include <cstdint>

#include "config/config.h"

namespace hdy {

inline constexpr size_t config_record_size = 41;
using ConfigRecord = std::array<uint8_t, config_record_size>;

ConfigRecord config_to_record(const Config& c);
Config config_from_record(const ConfigRecord& record);

}  // namespace hdy
