// The dictionary: the input as LS1D.DCT at start-up with the default support font, the word grid
// walked in every direction, and the sign page of every record.
#include <algorithm>
#include <string>
#include <string_view>

#include "dictionary/dict_state.h"
#include "dictionary/dictionary.h"
#include "fuzz/fuzz_session.h"

namespace hdy::fuzz {

namespace {

// Right steps through the words in file order, wrapping after the last one; a page is left with
// Esc, its one key. A sign page takes the same path for every record, so the first and the last
// of the file's `words` are shown and the others only stepped over, once each; mutations move any
// record to the front.
void walk_grid(ScriptedHost& host, size_t words) {
  host.type("D");
  for (size_t record = 0; record < std::max<size_t>(words, 1); ++record) {
    if (record == 0 || record + 1 == words) host.type("\r\x1b");
    host.key(bios::right);
  }
  for (uint16_t move : {bios::up, bios::up, bios::left, bios::down, bios::down, bios::down})
    host.key(move);
  host.type("\r\x1b").type("A\x1b").key(bios::f1).type("\x1b");
}

void left_hand(Config& c) {
  c.hand_side = HandSide::left;
}

std::string_view loaded_file;

// A field's text: up to its zero byte, or the whole field without one.
std::string_view field_text(std::string_view record, size_t at, size_t size) {
  const std::string_view field = record.substr(at, size);
  return field.substr(0, field.find('\0'));
}

// The table start-up left: every whole record of the file, at most 52, decoded field by field.
void check_table() {
  const size_t count =
      std::min<size_t>(loaded_file.size() / size_t(dict_record_size), dict_capacity);
  if (size_t(dict_state.dict_count) != count)
    fail("dict_count " + std::to_string(dict_state.dict_count));
  for (size_t i = 0; i < count; ++i) {
    const std::string_view record = loaded_file.substr(176 * i, 176);
    const DictEntry& entry = dict_state.dict_table[i];
    if (entry.glyph != uint8_t(record[0]) || entry.word != field_text(record, 2, 12) ||
        entry.line1 != field_text(record, 14, 81) || entry.line2 != field_text(record, 95, 81))
      fail("record " + std::to_string(i) + " is not as the file holds it");
  }
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  const Adapter adapter = fuzz::adapter_for(fuzz::input_hash(data, size));
  fuzz::OneInput run(adapter);
  ScriptedHost& host = run.host();
  // The file names are fixed, so the files' system calls are the same for every input: the
  // files are held in memory.
  fuzz::MemoryFiles files;
  files.put("HDY.CFG", fuzz::config_bytes(adapter, size % 2 ? fuzz::left_hand : nullptr));
  files.put("LS1D.DCT", std::string(reinterpret_cast<const char*>(data), size));
  files.put("LS1S.CHR", fuzz::data_file("LS1S.CHR"));
  host.set_storage(files.storage());
  fuzz::walk_grid(host, std::min<size_t>(size / size_t(dict_record_size), dict_capacity));
  host.type("E");
  fuzz::loaded_file = std::string_view(reinterpret_cast<const char*>(data), size);
  fuzz::FirstReadHost watched(host, fuzz::check_table);
  fuzz::run_to_end(host, watched);
  return 0;
}
