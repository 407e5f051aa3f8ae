// hdy-config-file <cga|ega|vga> [graph mode]: writes HDY.CFG's 41 bytes to standard output, for
// the tests and figures written as scripts. The defaults with the adapter's preset (CGA's are the
// defaults), and another graphics mode when one is given.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/config_file.h"

namespace {

bool adapter_named(const std::string& name, hdy::Adapter& adapter) {
  if (name == "cga")
    adapter = hdy::Adapter::cga;
  else if (name == "ega")
    adapter = hdy::Adapter::ega;
  else if (name == "vga")
    adapter = hdy::Adapter::vga;
  else
    return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  hdy::Adapter adapter{};
  if (argc < 2 || argc > 3 || !adapter_named(argv[1], adapter)) {
    std::fputs("usage: hdy-config-file <cga|ega|vga> [graph mode] > HDY.CFG\n", stderr);
    return 2;
  }
  hdy::Config c = hdy::test::preset_config(adapter);
  if (argc == 3) c.graph_mode = int16_t(std::atoi(argv[2]));
  const std::string bytes = hdy::test::config_file_bytes(c);
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
}
