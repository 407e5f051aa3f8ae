#include "config/config.h"
#include "shell/handory.h"
#include "shell/program_state.h"
#include "shell/shell.h"

namespace hdy {

void handory_main(Host& host) {
  power_on(host);
  host.name_handed_files(text_file_name);  // a file handed in is the one Textfile spells
  startup();
  main_menu();
}

}  // namespace hdy
