#include "config/config.h"

namespace hdy {

// Until the configuration file is read, start-up runs on the defaults.
void config_load() { config_defaults(); }

void config_save() {}

}  // namespace hdy
