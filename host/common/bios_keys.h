#pragma once
// The keys that type characters, for hosts that receive characters rather than key presses (a
// terminal, a test script).
#include <cstdint>

#include "machine/bios_keys.h"

namespace hdy::bios {

// The key that types this ASCII byte on a US keyboard, Ctrl+letter for control codes; 0 when
// no key types it.
uint16_t ascii_key(uint8_t c);
// The same key held with Alt: its scan code without an ASCII byte; 0 when there is none.
uint16_t alt_key(uint8_t c);

}  // namespace hdy::bios
