// The handory program: Handory in a window.
#include <cstdio>

#include "host/sdl/sdl_host.h"
#include "shell/handory.h"

int main() {
  std::unique_ptr<hdy::Host> host = hdy::make_sdl_host();
  if (!host) {
    std::fprintf(stderr, "handory: cannot open a window: no display available\n");
    return 1;
  }
  hdy::handory_main(*host);
}
