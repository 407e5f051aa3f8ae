// The monkey's watch over HDY.CFG. Found on seeds 5, 8 and 300 of a long walk: keys typed ahead
// after Setup's Y saved the record and then changed a colour before the next key read, and the
// watch, which took only the configuration in memory as the saved record, cried wolf. It now
// takes what each save wrote, checked as the save returns.
#include "tests/monkey/config_file_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/common/posix_storage.h"
#include "tests/support/run_program.h"

namespace hdy::monkey {
namespace {

const std::string first(41, 'a'), second(41, 'b');

class ConfigFileWatchTest : public ::testing::Test {
 protected:
  void save(const std::string& bytes) {
    storage.replace_file("HDY.CFG", {bytes.begin(), bytes.end()});
  }
  TempWorkDir dir;
  PosixStorage folder;
  ConfigFileWatch watch;
  SaveWatchingStorage storage{folder, watch};
};

TEST_F(ConfigFileWatchTest, TakesTheRecordEachSaveWroteWhateverTheConfigurationIsNow) {
  watch.start();
  save(first);
  EXPECT_EQ(watch.look(), "");
  save(second);
  EXPECT_EQ(watch.look(), "");
}

TEST_F(ConfigFileWatchTest, ARealDifferenceFailsShowingBothFiles) {
  dir.write("HDY.CFG", first);
  watch.start();
  dir.write("HDY.CFG", "ab");
  std::string old_file = "a file of 41 bytes:";
  for (int i = 0; i < 41; ++i) old_file += " 61";
  EXPECT_EQ(watch.look(), "HDY.CFG is neither the old file nor the saved record: expected " +
                              old_file + ", found a file of 2 bytes: 61 62");
}

// A failed save (a folder stands in the file's place) leaves what was there, and that is checked.
TEST_F(ConfigFileWatchTest, AFailedSaveMustLeaveTheOldFile) {
  std::filesystem::create_directory(dir.path() / "hdy.cfg");
  watch.start();
  EXPECT_NO_THROW(save(first));
  EXPECT_EQ(watch.look(), "");
}

}  // namespace
}  // namespace hdy::monkey
