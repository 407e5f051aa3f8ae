// Handory's Textfile entry spelling a text of equal and different letters, timed from the
// frames as they are presented: in the window (under whatever display DISPLAY names) or on the
// scripted host with a present that takes virtual time. Prints the pace figures and ends.
//   hdy_pace_probe window <display ms> <signs>
//   hdy_pace_probe scripted <display ms> <signs> <present ms>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/pace_figures.h"
#include "config/config.h"
#include "host/scripted/scripted_host.h"
#include "host/sdl/sdl_host.h"
#include "machine/machine.h"
#include "shell/handory.h"
#include "tests/support/config_file.h"
#include "tests/support/forwarding_host.h"
#include "tests/support/run_program.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

uint64_t digest(const std::vector<uint8_t>& pixels) {
  uint64_t h = 1469598103934665603u;
  for (uint8_t p : pixels) h = (h ^ p) * 1099511628211u;
  return h;
}

bool blank(const std::vector<uint8_t>& pixels) {
  for (uint8_t p : pixels)
    if (p != 0) return false;
  return true;
}

// Chooses Textfile at the first key wait, records every graphics frame as presented, and ends
// the program with the figures once the text screen is back.
class PaceProbe final : public ForwardingHost {
 public:
  PaceProbe(Host& inner, unsigned display_ms) : ForwardingHost(inner), display_ms_(display_ms) {}

  void present(const Display& display) override {
    ForwardingHost::present(display);
    if (display.version == version_) return;
    version_ = display.version;
    if (display.graphics) return record(display.gfx.pixels);
    if (frames_.empty()) return;
    frames_.push_back({double(now_ms()), true, 0});
    report_pace(stdout, frames_, display_ms_, clear_break_ms);
    std::fflush(stdout);
    end_process(0);
  }
  void wait(KeySink& keys, int timeout_ms) override {
    if (timeout_ms < 0 && !chosen_) return chosen_ = true, keys.push(bios_key_for('T'));
    ForwardingHost::wait(keys, timeout_ms);
  }

 private:
  void record(const std::vector<uint8_t>& pixels) {
    frames_.push_back({double(now_ms()), blank(pixels), digest(pixels)});
  }

  unsigned display_ms_;
  uint64_t version_ = 0;
  bool chosen_ = false;
  std::vector<ShownFrame> frames_;
};

// The data set, the defaults with this display time, and a text of `signs` letters: HELLO
// again and again, so that equal letters follow each other as well as different ones.
void prepare(const TempWorkDir& dir, unsigned display_ms, size_t signs) {
  std::error_code ignored;
  for (const fs::directory_entry& file :
       fs::directory_iterator(HANDORY_BINARY_DIR "/data", ignored))
    fs::copy_file(file.path(), dir.path() / file.path().filename(), ignored);
  config_defaults();
  config.display_ms = uint16_t(display_ms);
  dir.write("HDY.CFG", test::config_file_bytes(config));
  std::string text;
  while (text.size() < signs) text += "HELLO";
  dir.write("HDY.TXT", text.substr(0, signs));
}

int run(Host& host, unsigned display_ms) {
  PaceProbe probe(host, display_ms);
  try {
    handory_main(probe);
  } catch (const ProcessEnded& ended) {
    return ended.status;
  }
}

}  // namespace
}  // namespace hdy

int main(int argc, char** argv) {
  const std::string where = argc > 1 ? argv[1] : "";
  if (argc < 4 || (where != "window" && where != "scripted") || (where == "scripted" && argc < 5)) {
    std::fprintf(stderr,
                 "usage: hdy_pace_probe window|scripted <display ms> <signs> [<present ms>]\n");
    return 2;
  }
  const auto display_ms = unsigned(std::atoi(argv[2]));
  hdy::TempWorkDir dir;
  hdy::prepare(dir, display_ms, size_t(std::atoi(argv[3])));
  if (where == "scripted") {
    hdy::ScriptedHost host;
    host.present_takes(unsigned(std::atoi(argv[4])));
    return hdy::run(host, display_ms);
  }
  std::unique_ptr<hdy::Host> window = hdy::make_sdl_host();
  if (!window) {
    std::fprintf(stderr, "hdy_pace_probe: cannot open a window\n");
    return 1;
  }
  return hdy::run(*window, display_ms);
}
