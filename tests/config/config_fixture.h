#pragma once
// What the configuration and Setup tests share: a fresh machine and program state in a temporary
// working folder, record bytes, and whole runs of the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "config/config.h"
#include "config/config_record.h"
#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "render/found_adapter.h"
#include "render/graphics/detected_adapter.h"
#include "shell/shell.h"
#include "tests/support/case_name.h"
#include "tests/support/config_file.h"
#include "tests/support/program_start.h"
#include "tests/support/run_program.h"

namespace hdy {

// The default record as HDY.CFG holds it, byte for byte.
inline const std::string default_record(
    "\x0F\x00\x01\x00\x0E\x00\x05\x00\x03\x00\x00\x00\x01\x00"
    "HDY.TXT\x00\x00\x00\x00\x00"
    "\x03\x00\xF4\x01\x01\x00\x00\x00\x00\x00"
    "LS1D\x00",
    41);

inline Config record_config(const std::string& bytes) {
  ConfigRecord record{};
  bytes.copy(reinterpret_cast<char*>(record.data()), record.size());
  return config_from_record(record);
}

// Bytes as hexadecimal pairs, so that a failed comparison shows where records differ.
inline std::string hex(const std::string& bytes) {
  std::string out;
  char pair[4];
  for (char b : bytes) {
    std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned char>(b));
    out += pair;
  }
  return out;
}

using test::CaseName;

class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_machine(host);
    on_machine(9, 2);
  }
  static void on_machine(int driver, int mode) {
    detected_adapter() = {int16_t(driver), int16_t(mode)};
  }
  // The defaults in `config`, as Setup finds them after a start without HDY.CFG.
  static Config with_defaults() {
    config = Config{};
    config_defaults();
    return config;
  }
  // The files a whole run needs besides HDY.CFG: a dictionary of one word.
  void write_dictionary() const {
    std::string entry(176, '\0');
    entry.replace(0, 1, "A");
    entry.replace(2, 5, "HELLO");
    dir.write("LS1D.DCT", entry);
  }
  TempWorkDir dir;
  ScriptedHost host;
};

}  // namespace hdy
