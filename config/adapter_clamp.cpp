/*
 * Lowers the configured adapter in the shared config when it lies above the detected one, and
 * takes dependent settings from a small preset table. After loading, only the hand size follows
 * the preset; after a choice, the whole preset does.
 */
#include "config/adapter_clamp.h"

#include "config/config.h"

namespace hdy {

namespace {

constexpr AdapterPreset presets[] = {
    {AdapterCode::cga, 0, 3, 3, 0},
    {AdapterCode::ega, 1, 5, 14, 0},
    {AdapterCode::vga, 2, 6, 14, 0},
};

bool above(FoundAdapter detected) {
  // An equal adapter is not above, so its mode stays as configured. A detected -1 lies below every
  // preset's code.
  return config.graph_driver > AdapterCode(detected.driver);
}

}  // namespace

const AdapterPreset* adapter_preset(AdapterCode driver) {
  for (const AdapterPreset& p : presets)
    if (p.graph_driver == driver) return &p;
  return nullptr;
}

void set_adapter_preset(const AdapterPreset& preset) {
  config.graph_driver = preset.graph_driver;
  config.graph_mode = preset.graph_mode;
  config.hand_size = preset.hand_size;
  config.hand_color = preset.hand_color;
  config.hand_background = preset.hand_background;
}

bool clamp_adapter_to_detected(FoundAdapter detected) {
  if (!above(detected)) return false;
  config.graph_driver = AdapterCode(detected.driver);
  config.graph_mode = detected.mode;
  return true;
}

void clamp_adapter_after_loading(FoundAdapter detected) {
  if (!clamp_adapter_to_detected(detected)) return;
  if (const AdapterPreset* p = adapter_preset(config.graph_driver)) config.hand_size = p->hand_size;
}

void clamp_adapter_after_choice(FoundAdapter detected) {
  if (!above(detected)) return;
  // The mode comes from the preset, not from detected.mode; for -1 there is no preset, and the old
  // mode stays.
  config.graph_driver = AdapterCode(detected.driver);
  if (const AdapterPreset* p = adapter_preset(config.graph_driver)) set_adapter_preset(*p);
}

}  // namespace hdy
