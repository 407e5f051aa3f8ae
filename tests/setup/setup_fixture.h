#pragma once
// Setup on the scripted host: the defaults of a start without HDY.CFG, on a VGA machine unless a
// test says otherwise, and the keys that walk its lists.
#include <gtest/gtest.h>

#include <string>

#include "config/setup.h"
#include "tests/config/config_fixture.h"
#include "tests/support/screen_text.h"

namespace hdy {

// Screen places of the Setup box's contents, which is window (15, 3) to (58, 22).
inline constexpr int label_column = 16, value_column = 41;
inline int item_row(int item) {
  return item + 5;
}
// The pickers' entries start at screen column 62, row 4.
inline constexpr int entry_column = 62;
inline int entry_row(int entry) {
  return entry + 3;
}
inline constexpr uint8_t normal_pair = 0x1F, highlight_pair = 0x5E;

class SetupFixture : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    with_defaults();
  }
  ScriptedHost& down(int times = 1) {
    for (int i = 0; i < times; ++i) host.key(bios::down);
    return host;
  }
  // From a list whose bar is on its first entry, chooses entry n.
  ScriptedHost& choose(int n) { return down(n - 1).key(bios::enter); }
  // Runs Setup with the keys scripted so far, then Esc on the list of settings and N.
  void run_setup() {
    host.key(bios::esc).type("n");
    setup_screen(found_adapter());
    EXPECT_EQ(host.keys_left(), 0u);
  }
  std::string text(const std::string& snap, int column, int row, int length) const {
    return screen_text(host.snapshot(snap).text, column, row, length);
  }
  uint8_t attribute(const std::string& snap, int column, int row) const {
    return attribute_at(host.snapshot(snap).text, column, row);
  }
  std::string value_shown(const std::string& snap, int item, int length) const {
    return text(snap, value_column, item_row(item), length);
  }
  // The entry of a picker (or item of the list of settings) under the bar, by its colours.
  int bar_entry(const std::string& snap, int column, int (*row)(int), int count) const {
    for (int n = 1; n <= count; ++n)
      if (attribute(snap, column, row(n)) == highlight_pair) return n;
    return 0;
  }
};

}  // namespace hdy
