#pragma once
// The display time as typed in Setup ("x.x" seconds) and as stored (milliseconds).
#include <cstdint>
#include <optional>

namespace hdy {

// Reads the number at the start of `text` (digits and full stops only) as a decimal fraction,
// rounds it to single precision and gives the milliseconds it stands for, truncated; nothing
// when it lies outside 0.1 to 15.0 seconds. "0.7" gives 699, "1..5" 1000, "." nothing.
std::optional<uint16_t> display_ms_from_text(const char* text);

}  // namespace hdy
