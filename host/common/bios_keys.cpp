#include "host/common/bios_keys.h"

#include <array>
#include <string_view>

namespace hdy::bios {

namespace {

// The US keyboard's rows of typing keys: the scan code of the row's first key, then what its
// keys type without and with Shift.
struct KeyRow {
  uint8_t first_scan;
  std::string_view plain;
  std::string_view shifted;
};
constexpr std::array<KeyRow, 5> key_rows = {{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
}};

uint8_t scan_of(char c) {
  for (const KeyRow& row : key_rows) {
    size_t at = row.plain.find(c);
    if (at == std::string_view::npos) at = row.shifted.find(c);
    if (at != std::string_view::npos) return uint8_t(row.first_scan + at);
  }
  return 0;
}

// Control codes other than the letters': Ctrl+@, Ctrl+\, Ctrl+], Ctrl+^, Ctrl+_.
uint16_t control_key(uint8_t c) {
  switch (c) {
    case 0x00:
      return 0x0300;
    case 0x08:
      return backspace;
    case 0x09:
      return tab;
    case 0x0A:
    case 0x0D:
      return enter;
    case 0x1B:
      return esc;
    case 0x1C:
      return 0x2B1C;
    case 0x1D:
      return 0x1B1D;
    case 0x1E:
      return 0x071E;
    case 0x1F:
      return 0x0C1F;
    default:
      return uint16_t(scan_of(char(c + 0x60)) << 8 | c);
  }
}

}  // namespace

uint16_t ascii_key(uint8_t c) {
  if (c < 0x20) return control_key(c);
  if (c == 0x7F) return backspace;
  if (c > 0x7F) return 0;
  const uint8_t scan = scan_of(char(c));
  return scan == 0 ? 0 : uint16_t(scan << 8 | c);
}

uint16_t alt_key(uint8_t c) {
  const auto scan = uint8_t(ascii_key(c) >> 8);
  // The digit row has Alt codes of its own, 0x78 on.
  if (scan >= 0x02 && scan <= 0x0D) return uint16_t((scan + 0x76) << 8);
  return uint16_t(scan << 8);
}

}  // namespace hdy::bios
