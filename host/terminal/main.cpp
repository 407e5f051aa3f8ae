// handory-tty: Handory in the terminal it is started from.
#include <cstdio>

#include "host/terminal/terminal_host.h"
#include "shell/handory.h"

int main() {
  const std::unique_ptr<hdy::Host> host = hdy::make_terminal_host();
  if (!host) {
    std::fputs("handory-tty: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  hdy::handory_main(*host);
}
