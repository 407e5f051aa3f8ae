#include "shell/handory.h"
#include "shell/program_state.h"
#include "shell/shell.h"

namespace hdy {

void handory_main(Host& host) {
  power_on(host);
  startup();
  main_menu();
}

}  // namespace hdy
