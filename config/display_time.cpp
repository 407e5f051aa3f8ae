#include "config/display_time.h"

#include <cstdlib>

namespace hdy {

std::optional<uint16_t> display_ms_from_text(const char* text) {
  // The editor lets through digits and full stops alone, so strtod sees no sign, exponent or
  // special name, and reads the leading number the way a decimal-fraction reader does.
  const auto seconds = float(std::strtod(text, nullptr));
  if (double(seconds) < 0.1 || seconds > 15.0f) return std::nullopt;
  return uint16_t(double(seconds) * 1000.0);
}

}  // namespace hdy
