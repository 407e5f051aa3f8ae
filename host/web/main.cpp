// The Handory page's program: Handory in a web browser.
#include "host/web/web_host.h"
#include "shell/handory.h"

int main() {
  hdy::handory_main(hdy::web_host());
}
