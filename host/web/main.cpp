// The Handory page's program: Handory in a web browser.
#include "host/web/web_files.h"
#include "host/web/web_host.h"
#include "shell/handory.h"

int main() {
  hdy::enter_working_folder();
  hdy::handory_main(hdy::web_host());
}
