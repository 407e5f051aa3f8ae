// The handory program: Handory in a window, or in the terminal when no window can be opened.
#include <cstdio>

#include "host/sdl/sdl_host.h"
#include "host/terminal/terminal_host.h"
#include "shell/handory.h"

int main() {
  std::unique_ptr<hdy::Host> host = hdy::make_sdl_host();
  if (!host) host = hdy::make_terminal_host();
  if (!host) {
    std::fprintf(stderr, "handory: cannot open a window (no display) and not run in a terminal\n");
    return 1;
  }
  hdy::handory_main(*host);
}
