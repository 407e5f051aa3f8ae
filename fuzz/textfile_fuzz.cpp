// The text file: the Textfile entry spelling the input, with either hand, at a display time of
// one millisecond (the clock is virtual; the short time only keeps the configuration honest).
#include <algorithm>
#include <string>
#include <string_view>

#include "fuzz/fuzz_session.h"
#include "machine/machine.h"

namespace hdy::fuzz {

namespace {

void fast_right_hand(Config& c) {
  c.display_ms = 1;
}
void fast_left_hand(Config& c) {
  c.display_ms = 1;
  c.hand_side = HandSide::left;
}

// Spelling takes the same path for every further character: an Esc that arrives as the eighth
// has had its time ends it there, so a long text costs no more than a short one. The whole file
// is still read (Ctrl-Z, zero bytes, the buffer's limit), and mutations bring any character into
// the first eight.
constexpr uint64_t spelled_at_most = 8;
// The display time, then the break that shows the cleared screen.
constexpr uint64_t per_character_ms = 1 + clear_break_ms;

// How many characters the entry shows: the text as a DOS text file reads (carriage returns
// dropped, Ctrl-Z ends it, at most 3999 characters) up to its first zero byte, at least the one
// empty pause of an empty text, and at most those before the Esc.
uint64_t characters_shown(std::string_view file) {
  size_t length = 0;
  for (size_t i = 0; i < file.size() && length < 3999 && file[i] != '\x1a'; ++i) {
    if (file[i] == '\0') break;
    if (file[i] != '\r') ++length;
  }
  return std::clamp<uint64_t>(length, 1, spelled_at_most);
}

}  // namespace

}  // namespace hdy::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hdy;
  // CGA's small screen keeps the per-character clearing cheap.
  fuzz::OneInput run(Adapter::cga);
  ScriptedHost& host = run.host();
  // The file names are fixed, so the files' system calls are the same for every input: the
  // files are held in memory.
  fuzz::MemoryFiles files;
  files.put("HDY.CFG", fuzz::config_bytes(Adapter::cga,
                                          size % 2 ? fuzz::fast_left_hand : fuzz::fast_right_hand));
  files.put("LS1D.DCT", fuzz::data_file("LS1D.DCT"));
  files.put("HDY.TXT", std::string(reinterpret_cast<const char*>(data), size));
  host.set_storage(files.storage());
  host.type("TE").key_at(fuzz::per_character_ms * (fuzz::spelled_at_most - 1) + 1, bios::esc);
  const int status = fuzz::run_to_end(host);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzz::require(status != 0 || host.now() == fuzz::per_character_ms * fuzz::characters_shown(text),
                "the text was spelled for " + std::to_string(host.now()) + " ms");
  return 0;
}
