// Figures for the terminal host's graphics frames: the signs of A-Z as Letters shows them (VGA,
// the default configuration), each drawn through the terminal's graphics view after the one
// before, at 80x25 and 200x60. Prints bytes and CPU time per sign, for frames that write only
// the cells that changed and for frames written whole (what a cleared terminal needs).
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config.h"
#include "host/terminal/graphics_view.h"
#include "tests/support/config_file.h"
#include "tests/support/run_program.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

std::vector<GraphicsScreen> letter_signs() {
  TempWorkDir dir;
  const fs::path data = fs::path(HANDORY_BINARY_DIR) / "data";
  std::error_code ignored;
  for (const fs::directory_entry& file : fs::directory_iterator(data, ignored))
    fs::copy_file(file.path(), dir.path() / file.path().filename(), ignored);
  config_defaults();
  config.graph_driver = AdapterCode::vga, config.graph_mode = 2, config.hand_size = 6;
  dir.write("HDY.CFG", test::config_file_bytes(config));
  ScriptedHost host;
  host.type("l");
  for (char c = 'a'; c <= 'z'; ++c) host.type(std::string(1, c)).snap(std::string(1, c));
  host.key(bios::esc).key(bios::esc).key(bios::enter);
  run_handory(host);
  std::vector<GraphicsScreen> signs;
  for (char c = 'a'; c <= 'z'; ++c) signs.push_back(host.snapshot(std::string(1, c)).gfx);
  return signs;
}

double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

void report(const std::vector<GraphicsScreen>& signs, tty::Size size, bool whole) {
  GraphicsView view{TerminalTraits{}};
  view.render(signs.back(), size);
  size_t bytes = 0;
  const double start = cpu_ms();
  for (const GraphicsScreen& sign : signs) {
    if (whole) view.invalidate();
    bytes += view.render(sign, size).size();
  }
  const double per_sign = (cpu_ms() - start) / double(signs.size());
  std::printf("terminal %dx%d, %s: %zu bytes and %.2f ms CPU per sign\n", size.columns, size.rows,
              whole ? "whole frames" : "changed cells", bytes / signs.size(), per_sign);
}

}  // namespace
}  // namespace hdy

int main() {
  const std::vector<hdy::GraphicsScreen> signs = hdy::letter_signs();
  for (const hdy::tty::Size size : {hdy::tty::Size{80, 25, 0, 0}, hdy::tty::Size{200, 60, 0, 0}})
    for (const bool whole : {false, true}) hdy::report(signs, size, whole);
}
