// A replacement of HDY.CFG ended from outside at each of its steps: killed, the file is the old
// one or the new one whole and the next start leaves no temporary file; asked to end (SIGINT,
// SIGTERM, SIGHUP), it finishes first and leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "host/common/atomic_file.h"
#include "host/common/posix_storage.h"
#include "tests/support/run_program.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

const std::string old_bytes(41, 'o'), new_bytes(41, 'n');

std::set<std::string> entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// What the child raises, and at which step.
ReplaceStep stop_step;
int stop_signal;

void raise_at(ReplaceStep step) {
  if (step == stop_step) raise(stop_signal);
}

// A step of the replacement, with the new file made without a name (where the file system
// allows it, as here) or under its temporary name from the start, as where it does not.
struct StepCase {
  const char* name;
  ReplaceStep step;
  TemporaryName temporary;
};
constexpr TemporaryName unnamed = TemporaryName::where_needed, named = TemporaryName::always;
const StepCase steps[] = {{"Created", ReplaceStep::created, unnamed},
                          {"Written", ReplaceStep::written, unnamed},
                          {"Flushed", ReplaceStep::flushed, unnamed},
                          {"Named", ReplaceStep::named, unnamed},
                          {"Renamed", ReplaceStep::renamed, unnamed},
                          {"NamedFileCreated", ReplaceStep::created, named},
                          {"NamedFileWritten", ReplaceStep::written, named},
                          {"NamedFileFlushed", ReplaceStep::flushed, named},
                          {"NamedFileNamed", ReplaceStep::named, named},
                          {"NamedFileRenamed", ReplaceStep::renamed, named}};

// Replaces HDY.CFG in a child raising `signal` at the case's step; the signal that ended the
// child, or 0.
int replace_in_child(const StepCase& at, int signal) {
  stop_step = at.step;
  stop_signal = signal;
  const pid_t child = fork();
  if (child == 0) {
    replace_file_atomically("HDY.CFG", {new_bytes.begin(), new_bytes.end()}, raise_at,
                            at.temporary);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

struct StepName {
  std::string operator()(const ::testing::TestParamInfo<StepCase>& info) const {
    return info.param.name;
  }
};

class Interrupted : public ::testing::TestWithParam<StepCase> {
 protected:
  void SetUp() override { dir.write("HDY.CFG", old_bytes); }
  TempWorkDir dir;
};

using KilledAt = Interrupted;

TEST_P(KilledAt, LeavesTheOldFileOrTheNewOneAndTheNextStartNoTemporaryFile) {
  ASSERT_EQ(replace_in_child(GetParam(), SIGKILL), SIGKILL);
  const StepCase& at = GetParam();
  const bool renamed = at.step == ReplaceStep::renamed;
  EXPECT_EQ(dir.read("HDY.CFG"), renamed ? new_bytes : old_bytes);
  // A temporary file is left once it has a name, and then only until the next start.
  const bool left = !renamed && (at.temporary == named || at.step == ReplaceStep::named);
  EXPECT_EQ(entries(dir.path()).size(), left ? 2u : 1u);
  PosixStorage started;
  ASSERT_TRUE(started.read_file("HDY.CFG", 0, 0));
  EXPECT_EQ(entries(dir.path()), std::set<std::string>{"HDY.CFG"});
}

INSTANTIATE_TEST_SUITE_P(Steps, KilledAt, ::testing::ValuesIn(steps), StepName());

class AskedToEndAt : public Interrupted {};

TEST_P(AskedToEndAt, EndsOnlyOnceTheNewFileIsInPlace) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    dir.write("HDY.CFG", old_bytes);
    EXPECT_EQ(replace_in_child(GetParam(), signal), signal);
    EXPECT_EQ(dir.read("HDY.CFG"), new_bytes) << strsignal(signal);
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"HDY.CFG"}) << strsignal(signal);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, AskedToEndAt, ::testing::ValuesIn(steps), StepName());

// Temporary files of our pattern left by a process that has ended go at the first look at the
// name; those of a process still running, and files of any other name, stay.
TEST(LeftoverTemporaries, GoAtStartWhenTheirProcessHasEnded) {
  TempWorkDir dir;
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string gone = "HDY.CFG.hdy-" + std::to_string(ended) + "-1";
  const std::string running = "HDY.CFG.hdy-" + std::to_string(getppid()) + "-1";
  for (const std::string& name :
       {gone, running, std::string("HDY.CFG.a1B2c3"), std::string("HDY.CFG")})
    dir.write(name, old_bytes);
  PosixStorage started;
  started.read_file("hdy.cfg", 0, 41);
  EXPECT_EQ(entries(dir.path()), (std::set<std::string>{running, "HDY.CFG.a1B2c3", "HDY.CFG"}));
}

}  // namespace
}  // namespace hdy
