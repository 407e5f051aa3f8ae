// HDY.CFG: the input as the configuration file at start-up, then a fixed walk through every entry
// of the main menu and every item of the Setup screen, saving at the end.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "config/config_record.h"
#include "fuzz/fuzz_session.h"

namespace hdy::fuzz {

namespace {

// The main menu's entries, each left the way a user leaves it. Textfile's Right is taken by the
// missing-file box, or passed over by the menu when the text was spelled. Each entry runs the
// same way for every configuration it meets: an input visits the one its hash picks, so every
// entry gets a sixth of the inputs.
void walk_main_menu(ScriptedHost& host, uint32_t hash) {
  struct Entry {
    const char *keys, *after_right;  // Right between the two; none without the second
  };
  static constexpr Entry entries[] = {
      {"H  ", nullptr}, {"LA5\x1b", nullptr},     {"WHI\r\x1b", nullptr}, {"QAB\x1b", nullptr},
      {"T", ""},        {"D\r\x1b", "\r\x1b\x1b"}};
  const Entry& entry = entries[hash % std::size(entries)];
  host.type(entry.keys);
  if (entry.after_right) host.key(bios::right).type(entry.after_right);
}

// Setup's answer: a last colour choice may be refused by the damaged colours, so the keys after
// it end Setup and give the answer either way.
void close_setup(ScriptedHost& host, char answer) {
  const std::string close = std::string("\x1b") + answer;
  host.type(close).type(close);
}

// The adapter item, the eleventh: VGA picked, then the clamp to the machine.
void pick_adapter(ScriptedHost& host) {
  host.type("\r").key(bios::up).type("\r");
}

// Every Setup item in turn: one colour list opened and left (the six take the same path, each
// with its own byte of the file: the input's hash picks one), the other lists and the editors
// used, then the text colour chosen.
void walk_setup(ScriptedHost& host, uint32_t hash, char answer) {
  host.type("S");
  for (uint32_t item = 0; item < 6; ++item) {
    if (item == hash % 6) host.type("\r\x1b");
    host.key(bios::down);
  }
  host.type("\r").key(bios::down).type("\r").key(bios::down);  // words: more than 1
  host.type("\rHDY.TXT\r").key(bios::down);
  host.type("\r4\r").key(bios::down);
  host.type("\r0.1\r").key(bios::down);
  pick_adapter(host);
  host.key(bios::down).type("\r").key(bios::down).type("\r");  // hands: left
  host.key(bios::home).key(bios::down).key(bios::up).key(bios::f1);
  host.type("\r").key(bios::up).type("\r");  // text colour: white
  close_setup(host, answer);
}

// Setup for the adapter alone, not saved: a damaged adapter mended before the graphics entries.
// The other items take the same paths in the walk that ends every input.
void mend_adapter(ScriptedHost& host) {
  host.type("S");
  for (int item = 1; item < 11; ++item) host.key(bios::down);
  pick_adapter(host);
  close_setup(host, 'N');
}

std::string_view loaded_file;
Adapter loaded_on;

// The record as a file of n x 41 + r bytes gives it: its last whole record with the first r
// bytes replaced by the last r bytes of the file; zeros where the file gave nothing.
ConfigRecord record_of(std::string_view file) {
  ConfigRecord record{};
  const size_t whole = file.size() / 41, rest = file.size() % 41;
  if (whole > 0) file.substr(41 * (whole - 1), 41).copy(reinterpret_cast<char*>(record.data()), 41);
  file.substr(41 * whole).copy(reinterpret_cast<char*>(record.data()), rest);
  return record;
}

struct Detected {
  int16_t driver, mode, hand_size;
};

Detected detected_on(Adapter adapter) {
  switch (adapter) {
    case Adapter::vga:
      return {9, 2, 6};
    case Adapter::ega:
      return {3, 1, 5};
    case Adapter::none:
      return {-1, 0, 0};
    default:
      return {1, 0, 3};
  }
}

// Loading changes nothing but what the clamp changes when the file asks for more than the
// machine has.
void check_loaded() {
  Config expected = config_from_record(record_of(loaded_file));
  const Detected detected = detected_on(loaded_on);
  if (expected.graph_driver > AdapterCode(detected.driver)) {
    expected.graph_driver = AdapterCode(detected.driver);
    expected.graph_mode = detected.mode;
    if (detected.hand_size > 0) expected.hand_size = detected.hand_size;
  }
  require(config_to_record(config) == config_to_record(expected),
          "the configuration is not the one the file holds");
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  const uint32_t hash = fuzz::input_hash(data, size);
  fuzz::OneInput run(fuzz::adapter_for(hash));
  ScriptedHost& host = run.host();
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The file names are fixed but for the text file's, which the input may give; its file
  // system calls tell nothing the storage's own tests don't: the files are held in memory.
  fuzz::MemoryFiles files;
  files.put("HDY.CFG", input);
  files.put("LS1D.DCT", fuzz::data_file("LS1D.DCT"));
  files.put("LS1S.CHR", fuzz::data_file("LS1S.CHR"));
  files.put("HDY.TXT", "Hi, 42!\r\n");
  host.set_storage(files.storage());
  if (hash / 5 % 2) fuzz::mend_adapter(host);
  fuzz::walk_main_menu(host, hash / 10);
  fuzz::walk_setup(host, hash / 60, 'Y');
  host.type("E");
  fuzz::loaded_file = input;
  fuzz::loaded_on = host.adapter();
  fuzz::FirstReadHost watched(host, fuzz::check_loaded);
  fuzz::run_to_end(host, watched);
  // Setup came last: the file is the input still or the record Setup saved.
  const std::string file = files.bytes("HDY.CFG");
  const ConfigRecord saved = config_to_record(config);
  fuzz::require(file == input || file == std::string(saved.begin(), saved.end()),
                "HDY.CFG is neither the old file nor the saved record");
  return 0;
}
