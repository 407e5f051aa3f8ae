#include "shell/handory.h"

#include "machine/machine.h"
#include "shell/program_state.h"
#include "shell/shell.h"

namespace hdy {

void handory_main(Host& host) {
  machine_attach(host);
  reset_program_state();
  startup();
  main_menu();
}

}  // namespace hdy
