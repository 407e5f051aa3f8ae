/*
 * Builds the settings for a test, and the bytes of an HDY.CFG holding them, with the program's own
 * defaults, presets and record format.
 */
#include "tests/support/config_file.h"

#include "config/adapter_clamp.h"
#include "config/config_record.h"

namespace hdy::test {

AdapterCode adapter_code_for(Adapter machine) {
  switch (machine) {
    case Adapter::ega:
      return AdapterCode::ega;
    case Adapter::vga:
      return AdapterCode::vga;
    // MCGA and no adapter also get the CGA code.
    default:
      return AdapterCode::cga;
  }
}

Config preset_config(Adapter machine) {
  // The defaults and the preset are written to the global config, so its contents are kept here
  // and put back before returning.
  const Config kept = config;
  config = Config{};
  config_defaults();
  set_adapter_preset(*adapter_preset(adapter_code_for(machine)));
  const Config result = config;
  config = kept;
  return result;
}

std::string config_file_bytes(const Config& c) {
  const ConfigRecord record = config_to_record(c);
  return std::string(record.begin(), record.end());
}

}  // namespace hdy::test
