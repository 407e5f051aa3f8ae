// Found by the monkey test (seed 2): a folder called hdy.cfg was no obstacle to Setup's save,
// which wrote a file HDY.CFG beside it, while a folder spelled HDY.CFG ended the program. DOS
// saw one name whatever its case: the save meets the folder under either spelling.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "tests/support/run_program.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

std::set<std::string> entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

bool shows(const TextScreen& screen, const std::string& text) {
  for (const std::string& row : screen_rows(screen))
    if (row.find(text) != std::string::npos) return true;
  return false;
}

class SaveBesideAFolder : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveBesideAFolder, EndsTheProgramAndWritesNothing) {
  TempWorkDir dir;
  fs::create_directory(dir.path() / GetParam());
  dir.write("LS1D.DCT", "");
  ScriptedHost host;
  host.type(" ").type("S\x1bY");  // the notice's key, then Setup left at once and saved
  EXPECT_EQ(run_handory(host), 1);
  EXPECT_TRUE(shows(machine_display().text, "Can't open file hdy.cfg to write."));
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{GetParam(), "LS1D.DCT"}));
}

INSTANTIATE_TEST_SUITE_P(Spellings, SaveBesideAFolder, ::testing::Values("HDY.CFG", "hdy.cfg"));

}  // namespace
}  // namespace hdy
