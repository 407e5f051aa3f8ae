#pragma once
// The adapters' presets and the clamp that keeps the configured adapter from being above the one
// start-up detected (adapter codes compare as signed numbers: CGA 1 < EGA 3 < VGA 9).
#include <cstdint>

#include "config/config_codes.h"

namespace hdy {

// The adapter start-up found, in the record's codes (driver -1 when none is usable). The graphics
// library keeps it; the callers of the clamps hand it in.
struct FoundAdapter {
  int16_t driver, mode;
};

struct AdapterPreset {
  AdapterCode graph_driver;
  int16_t graph_mode, hand_size, hand_color, hand_background;
};

// The preset of a known adapter; null for any other code.
const AdapterPreset* adapter_preset(AdapterCode driver);
// Sets the five fields of the preset in `config`.
void set_adapter_preset(const AdapterPreset& preset);

// Driver and mode become the detected ones when the configured adapter is above it; true then.
bool clamp_adapter_to_detected(FoundAdapter detected);
// After config_load: driver and mode become the detected ones, the hand size the detected
// adapter's preset (kept when none was detected); the hand colours stay.
void clamp_adapter_after_loading(FoundAdapter detected);
// After Setup's adapter list: the detected driver, with its whole preset when it has one.
void clamp_adapter_after_choice(FoundAdapter detected);

}  // namespace hdy
