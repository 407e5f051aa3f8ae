#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "config/adapter_clamp.h"
#include "config/config.h"
#include "config/config_record.h"
#include "machine/machine.h"
#include "textui/console/console.h"

namespace hdy {

namespace {

constexpr const char* config_file_name = "HDY.CFG";

void use_defaults_with_notice() {
  clrscr();
  cputs(
      "\n\r\n\r\n\r  Configuration file not found.\n\r  Using default values...\n\r"
      "  Run Setup from Main Menu to change defaults\n\r  or to create config file HDY.CFG .\n\r"
      "\n\r  Press any key to continue...\n\r");
  bioskey(0);  // one key, and keys typed ahead stay for the menu
  config_defaults();
  clrscr();
}

// Records read in turn until one comes short: the last whole record stays, and a short one
// replaces only the bytes it has, from the record's first byte on.
void take_records(const std::vector<uint8_t>& bytes, ConfigRecord& record) {
  size_t at = 0;
  for (; bytes.size() - at >= record.size(); at += record.size())
    std::copy_n(bytes.begin() + std::ptrdiff_t(at), record.size(), record.begin());
  std::copy(bytes.begin() + std::ptrdiff_t(at), bytes.end(), record.begin());
}

// What the records give depends only on the file's length and its last whole record and the
// bytes after it, so only those are read, however long the file.
bool read_records(ConfigRecord& record) {
  Storage& storage = machine_storage();
  const std::optional<FilePart> found = storage.read_file(config_file_name, 0, 0);
  if (!found) return false;
  const uint64_t whole = found->length / record.size();
  const uint64_t from = whole > 0 ? (whole - 1) * record.size() : 0;
  const std::optional<FilePart> last = storage.read_file(config_file_name, from, 2 * record.size());
  if (!last) return false;
  take_records(last->bytes, record);
  return true;
}

// The one place the program ends outside the shell: the message goes where the cursor stands, in
// the colours in force, without clearing the screen first.
[[noreturn]] void config_save_failed() {
  cputs("\n\rCan't open file hdy.cfg to write.");
  machine_end(1);
}

}  // namespace

void config_load(FoundAdapter detected) {
  ConfigRecord record = config_to_record(config);
  if (!read_records(record)) return use_defaults_with_notice();
  config = config_from_record(record);
  clamp_adapter_after_loading(detected);
}

void config_save() {
  const ConfigRecord record = config_to_record(config);
  if (!machine_storage().replace_file(config_file_name, {record.begin(), record.end()}))
    config_save_failed();
}

}  // namespace hdy
