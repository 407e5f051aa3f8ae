#pragma once
// HDY.CFG as tests, fuzz targets and benchmarks hand it to the program: a configuration made the
// program's way (defaults, an adapter's preset), written in the record's layout.
#include <string>

#include "config/config.h"
#include "machine/screen.h"

namespace hdy::test {

// The adapter code Setup would pick for a machine: CGA for CGA, MCGA and none.
AdapterCode adapter_code_for(Adapter machine);
// The defaults with that adapter's preset, as a start without HDY.CFG and Setup's adapter list
// leave them; `config` itself is left as it was.
Config preset_config(Adapter machine);
std::string config_file_bytes(const Config& c);

}  // namespace hdy::test
