// The dictionary: the input as LS1D.DCT at start-up with the default support font, the word grid
// walked in every direction, and the sign page of every record.
#include <string>

#include "dictionary/dictionary.h"
#include "fuzz/fuzz_session.h"

namespace hdy::fuzz {

namespace {

// Right steps through the words in file order, wrapping after the last one; every page is left
// with Esc, its one key.
void walk_grid(ScriptedHost& host) {
  host.type("D");
  for (int record = 0; record < dict_capacity; ++record) host.type("\r\x1b").key(keys::right);
  for (uint16_t move : {keys::up, keys::up, keys::left, keys::down, keys::down, keys::down})
    host.key(move);
  host.type("\r\x1b").type("A\x1b").key(keys::f1).type("\x1b");
}

void left_hand(Config& c) {
  c.hand_side = 1;
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  const fuzz::WorkFolder folder;
  const Adapter adapter = fuzz::adapter_for(fuzz::input_hash(data, size));
  fuzz::put_file("HDY.CFG", fuzz::config_bytes(adapter, size % 2 ? fuzz::left_hand : nullptr));
  fuzz::put_file("LS1D.DCT", std::string(reinterpret_cast<const char*>(data), size));
  fuzz::put_file("LS1S.CHR", fuzz::data_file("LS1S.CHR"));
  ScriptedHost host(adapter);
  fuzz::walk_grid(host);
  host.type("E");
  fuzz::run_to_end(host);
  return 0;
}
