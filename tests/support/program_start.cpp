/*
 * Sets up the program's shared state in layers: start_program runs start_machine first and assigns
 * the global config last, so a test changes settings after the call.
 */
#include "tests/support/program_start.h"

#include "config/config.h"
#include "render/graphics/detected_adapter.h"
#include "render/graphics/graphics.h"
#include "render/sign_fonts.h"
#include "shell/program_state.h"
#include "tests/support/config_file.h"

namespace hdy::test {

void start_machine(Host& host) {
  power_on(host);
  registerfarbgidriver(CGA_driver);
  registerfarbgidriver(EGAVGA_driver);
}

void start_program(Host& host) {
  start_machine(host);
  register_sign_fonts();
  detect_adapter();
  config = preset_config(host.adapter());
}

}  // namespace hdy::test
