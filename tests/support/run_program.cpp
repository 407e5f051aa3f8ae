/*
 * Runs the program inside the test's own process and gives a test a throwaway current folder. The
 * current folder belongs to the whole process, so nested TempWorkDir objects must end in reverse
 * order.
 */
#include "tests/support/run_program.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "shell/handory.h"

namespace hdy {

int run_handory(ScriptedHost& host) {
  try {
    handory_main(host);
  } catch (const ProcessEnded& ended) {
    return ended.status;
  }
}

TempWorkDir::TempWorkDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "handory-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  dir_ = pattern;
  std::filesystem::current_path(dir_);
}

TempWorkDir::~TempWorkDir() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  // Deleting entries needs the owner's rights on the folder, which a test may have taken away.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(dir_, ignored);
}

void TempWorkDir::write(const std::string& name, const std::string& bytes) const {
  std::ofstream(dir_ / name, std::ios::binary) << bytes;
}

std::string TempWorkDir::read(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace hdy
