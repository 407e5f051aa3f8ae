// The text file: the Textfile entry spelling the input, with either hand, at a display time of
// one millisecond (the clock is virtual; the short time only keeps the configuration honest).
#include <string>

#include "fuzz/fuzz_session.h"

namespace hdy::fuzz {

namespace {

void fast_right_hand(Config& c) {
  c.display_ms = 1;
}
void fast_left_hand(Config& c) {
  c.display_ms = 1;
  c.hand_side = 1;
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  const fuzz::WorkFolder folder;
  // CGA's small screen keeps the per-character clearing cheap.
  fuzz::put_file("HDY.CFG", fuzz::config_bytes(Adapter::cga, size % 2 ? fuzz::fast_left_hand
                                                                      : fuzz::fast_right_hand));
  fuzz::put_file("LS1D.DCT", fuzz::data_file("LS1D.DCT"));
  fuzz::put_file("HDY.TXT", std::string(reinterpret_cast<const char*>(data), size));
  ScriptedHost host(Adapter::cga);
  host.type("T").key(keys::right).type("TE");
  fuzz::run_to_end(host);
  return 0;
}
