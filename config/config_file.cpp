#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "config/adapter_clamp.h"
#include "config/config.h"
#include "config/config_record.h"
#include "config/replace_file.h"
#include "machine/files.h"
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

// Reads records until one comes short: the last whole record stays, and a short read replaces
// only the bytes it got, from the record's first byte on.
bool read_records(ConfigRecord& record) {
  const std::optional<std::string> name = find_file(config_file_name);
  std::FILE* file = name ? std::fopen(name->c_str(), "rb") : nullptr;
  if (!file) return false;
  ConfigRecord chunk{};
  size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) == chunk.size()) record = chunk;
  std::copy_n(chunk.begin(), got, record.begin());
  std::fclose(file);
  return true;
}

// The one place the program ends outside the shell: the message goes where the cursor stands, in
// the colours in force, without clearing the screen first.
[[noreturn]] void config_save_failed() {
  cputs("\n\rCan't open file hdy.cfg to write.");
  machine_end(1);
}

}  // namespace

void config_load() {
  ConfigRecord record = config_to_record(config);
  if (!read_records(record)) return use_defaults_with_notice();
  config = config_from_record(record);
  clamp_adapter_after_loading();
}

void config_save() {
  const ConfigRecord record = config_to_record(config);
  if (!replace_file(name_for_writing(config_file_name), record.data(), record.size()))
    config_save_failed();
}

}  // namespace hdy
