// Loading HDY.CFG: the notice when it is missing, the read loop's partial records, the look-up
// whatever the case of the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/config/config_fixture.h"
#include "tests/support/memory_storage.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"

namespace hdy {
namespace {

using ConfigLoad = ConfigFixture;

// A record whose every byte tells which record of the file it came from. The tags have their high
// bit set, so the adapter they give is negative and the clamp leaves it alone.
std::string record_of(char tag) {
  return std::string(41, tag);
}
const char first = '\xA1', second = '\xB2', third = '\xC3';

TEST_F(ConfigLoad, MissingFileShowsTheNoticeTakesOneKeyAndUsesTheDefaults) {
  host.snap("notice").burst({bios_key_for('x'), bios_key_for('y')});
  config_load(found_adapter());
  const TextScreen& s = host.snapshot("notice").text;
  const char* lines[] = {"  Configuration file not found.",
                         "  Using default values...",
                         "  Run Setup from Main Menu to change defaults",
                         "  or to create config file HDY.CFG .",
                         "",
                         "  Press any key to continue..."};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(screen_text(s, 1, 4 + i, 50), (lines[i] + std::string(50, ' ')).substr(0, 50));
  EXPECT_EQ(screen_row(s, 3), std::string(80, ' '));
  EXPECT_EQ(hex(test::config_file_bytes(config)), hex(default_record));
  EXPECT_EQ(screen_row(machine_display().text, 4), std::string(80, ' '));  // cleared again
  EXPECT_EQ(machine_display().text.cursor_row, 0);
  ASSERT_TRUE(kbhit());  // the key typed ahead stays
  EXPECT_EQ(getch(), 'y');
}

// The defaults ask for CGA, below every adapter, except on a machine without one: the clamp does
// not run on this path, so CGA stays there too.
TEST_F(ConfigLoad, MissingFileOnAMachineWithoutAdapterKeepsTheDefaultAdapter) {
  on_machine(-1, 0);
  host.key(bios::enter);
  config_load(found_adapter());
  EXPECT_EQ(config.graph_driver, AdapterCode::cga);
  EXPECT_EQ(config.graph_mode, 0);
}

TEST_F(ConfigLoad, ADirectoryNamedLikeTheFileCountsAsMissing) {
  std::filesystem::create_directory(dir.path() / "HDY.CFG");
  host.snap("notice").key(bios::enter);
  config_load(found_adapter());
  EXPECT_EQ(screen_text(host.snapshot("notice").text, 3, 4, 29), "Configuration file not found.");
}

class ConfigLoadNames : public ConfigFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConfigLoadNames, FindsTheFileWhateverTheCaseOfItsName) {
  Config c = with_defaults();
  c.hand_size = 7;
  dir.write(GetParam(), test::config_file_bytes(c));
  config = Config{};
  config_load(found_adapter());  // no key scripted: a notice would end the test with a script error
  EXPECT_EQ(config.hand_size, 7);
}

INSTANTIATE_TEST_SUITE_P(Spellings, ConfigLoadNames,
                         ::testing::Values("HDY.CFG", "hdy.cfg", "Hdy.Cfg"));

struct PartialRead {
  const char* name;
  std::string file;
  std::string expected;
};

class ConfigLoadSizes : public ConfigFixture, public ::testing::WithParamInterface<PartialRead> {};

TEST_P(ConfigLoadSizes, KeepsTheLastWholeRecordAndLetsAShortReadReplaceItsFront) {
  dir.write("HDY.CFG", GetParam().file);
  config_load(found_adapter());
  EXPECT_EQ(hex(test::config_file_bytes(config)), hex(GetParam().expected));
}

const std::string ab50 = record_of(first) + "bbbbbbbbb";
const std::string empty_record(41, '\0');

INSTANTIATE_TEST_SUITE_P(
    Files, ConfigLoadSizes,
    ::testing::Values(PartialRead{"OneRecord", record_of(first), record_of(first)},
                      PartialRead{"TwoRecordsGiveTheSecond", record_of(first) + record_of(second),
                                  record_of(second)},
                      PartialRead{"ThreeRecordsGiveTheThird",
                                  record_of(first) + record_of(second) + record_of(third),
                                  record_of(third)},
                      PartialRead{"FiftyBytes", ab50, "bbbbbbbbb" + record_of(first).substr(9)},
                      PartialRead{"TwoRecordsAndFive",
                                  record_of(first) + record_of(second) + "ccccc",
                                  "ccccc" + record_of(second).substr(5)},
                      PartialRead{"ShortFile", std::string(20, 'A'),
                                  std::string(20, 'A') + std::string(21, '\0')},
                      PartialRead{"EmptyFile", "", empty_record}),
    CaseName());

TEST_F(ConfigLoad, AnEmptyFileLeavesEveryFieldZeroWithoutANotice) {
  dir.write("HDY.CFG", "");
  machine_display().text.cells.fill(0x1758);
  config_load(found_adapter());
  EXPECT_EQ(config.text_color, 0);
  EXPECT_EQ(config.text_background, 0);
  EXPECT_EQ(config.hand_size, 0);
  EXPECT_EQ(config.display_ms, 0);
  EXPECT_EQ(config.graph_driver, AdapterCode(0));
  EXPECT_EQ(config.text_file_name[0], '\0');
  EXPECT_EQ(config.dict_set[0], '\0');
  EXPECT_EQ(machine_display().text.character(0, 0), 'X');  // nothing was written
}

// A huge HDY.CFG (a sparse file, zeros up to its end) loads as its length and last bytes say: its
// last whole record, the bytes after it over that record's front.
constexpr uint64_t huge_length = 10'000'000'005;
const size_t huge_rest = size_t(huge_length % 41);
const std::string huge_end = record_of(second) + std::string(huge_rest, 'c');
const std::string huge_record = std::string(huge_rest, 'c') + record_of(second).substr(huge_rest);

TEST_F(ConfigLoad, AHugeFileIsReadOnlyAtItsEnd) {
  test::MemoryStorage files;
  files.put("HDY.CFG", {huge_length, {huge_end.begin(), huge_end.end()}});
  host.set_storage(files);
  config_load(found_adapter());
  EXPECT_EQ(hex(test::config_file_bytes(config)), hex(huge_record));
  EXPECT_LE(files.bytes_read(), 82u);
}

TEST_F(ConfigLoad, AHugeSparseFileOnDiskLoadsItsLastRecord) {
  const auto path = dir.path() / "HDY.CFG";
  std::ofstream(path, std::ios::binary).close();
  std::filesystem::resize_file(path, huge_length - huge_end.size());
  std::ofstream(path, std::ios::binary | std::ios::app) << huge_end;
  ASSERT_EQ(std::filesystem::file_size(path), huge_length);
  config_load(found_adapter());
  EXPECT_EQ(hex(test::config_file_bytes(config)), hex(huge_record));
}

}  // namespace
}  // namespace hdy
