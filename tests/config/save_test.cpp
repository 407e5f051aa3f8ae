// Saving HDY.CFG: the record written through a temporary file, the spelling that exists kept, a
// link written through, the file written in place where its folder refuses a new one, and the
// failure path that ends the program and leaves the old file whole.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "tests/config/config_fixture.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

const std::string old_record(41, '\x77');
const char* const failure_message = "Can't open file hdy.cfg to write.";

std::set<std::string> entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class ConfigSave : public ConfigFixture {
 protected:
  std::set<std::string> files() const { return entries(dir.path()); }
  // Runs config_save expecting it to end the program; its exit status, or -1 when it returned.
  static int status_of_failed_save() {
    try {
      config_save();
    } catch (const ProcessEnded& ended) {
      return ended.status;
    }
    return -1;
  }
  // Where the message went: the row after the cursor's, from the window's left edge.
  static bool message_on_row(int row, int column) {
    return screen_text(machine_display().text, column, row, 33) == failure_message;
  }
};

TEST_F(ConfigSave, WritesTheRecordAsTheOnlyFileCalledHdyCfg) {
  with_defaults();
  config_save();
  EXPECT_EQ(files(), std::set<std::string>{"HDY.CFG"});
  EXPECT_EQ(hex(dir.read("HDY.CFG")), hex(default_record));
}

TEST_F(ConfigSave, ATwelveCharacterNameComesBackWholeAndTheHandSizeStays) {
  with_defaults();
  std::memcpy(config.text_file_name, "ABCDEFGH.TXT", 12);
  config.hand_size = 9;
  config_save();
  config = Config{};
  config_load(found_adapter());
  EXPECT_EQ(std::string(config.text_file_name, 12), "ABCDEFGH.TXT");
  EXPECT_EQ(config.hand_size, 9);
}

class ConfigSaveSpellings : public ConfigSave, public ::testing::WithParamInterface<const char*> {};

TEST_P(ConfigSaveSpellings, ReplacesTheFileUnderTheSpellingItHas) {
  dir.write(GetParam(), old_record);
  fs::permissions(dir.path() / GetParam(), fs::perms(0640));
  with_defaults();
  config_save();
  EXPECT_EQ(files(), std::set<std::string>{GetParam()});
  EXPECT_EQ(hex(dir.read(GetParam())), hex(default_record));
  EXPECT_EQ(fs::status(dir.path() / GetParam()).permissions(), fs::perms(0640));
}

INSTANTIATE_TEST_SUITE_P(Names, ConfigSaveSpellings,
                         ::testing::Values("HDY.CFG", "hdy.cfg", "Hdy.Cfg"));

// A file without write permission is read-only for every user, the superuser too.
TEST_F(ConfigSave, AReadOnlyFileEndsTheProgramWithTheMessageAndStaysAsItWas) {
  dir.write("hdy.cfg", old_record);
  fs::permissions(dir.path() / "hdy.cfg", fs::perms(0444));
  with_defaults();
  window(11, 5, 70, 20);
  textcolor(14);
  textbackground(1);
  gotoxy(5, 3);
  cputs("left on screen");
  EXPECT_EQ(status_of_failed_save(), 1);
  EXPECT_EQ(screen_text(machine_display().text, 15, 7, 14), "left on screen");  // not cleared
  EXPECT_TRUE(message_on_row(8, 11));
  EXPECT_EQ(attribute_at(machine_display().text, 11, 8), 0x1E);
  EXPECT_EQ(files(), std::set<std::string>{"hdy.cfg"});
  EXPECT_EQ(hex(dir.read("hdy.cfg")), hex(old_record));
}

// Whatever blocks the rename (here a folder in the file's place) takes the same path.
TEST_F(ConfigSave, AFolderInThePlaceOfTheFileEndsTheProgramAndStays) {
  fs::create_directory(dir.path() / "HDY.CFG");
  dir.write("HDY.CFG/keep", "x");
  with_defaults();
  EXPECT_EQ(status_of_failed_save(), 1);
  EXPECT_TRUE(message_on_row(2, 1));
  EXPECT_EQ(files(), std::set<std::string>{"HDY.CFG"});
  EXPECT_EQ(dir.read("HDY.CFG/keep"), "x");
}

// The superuser may write any folder, so the save runs in a child process as an ordinary user
// when the tests run as root, after `prepare` if given. The child's status tells what happened:
// 0 saved, 1 ended with the message, 2 anything else.
int save_in_child_as_ordinary_user(void (*prepare)() = nullptr) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(3);
    if (prepare) prepare();
    int status = 0;
    try {
      config_save();
    } catch (const ProcessEnded& ended) {
      status = ended.status == 1 && screen_text(machine_display().text, 1, 2, 33) == failure_message
                   ? 1
                   : 2;
    }
    _exit(status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ConfigSave, AFolderThatMayNotBeWrittenEndsTheProgram) {
  fs::permissions(dir.path(), fs::perms(0555));
  with_defaults();
  EXPECT_EQ(save_in_child_as_ordinary_user(), 1);
  EXPECT_TRUE(files().empty());
}

// Where no new file can be made beside HDY.CFG but the file itself may be written, it is written
// in place: a folder the user may not write, or a world-writable sticky folder whose HDY.CFG
// belongs to another user (the rename over it is refused).
struct FolderCase {
  const char* name;
  fs::perms folder;
  bool needs_another_owner;
};

class ConfigSaveInPlace : public ConfigSave, public ::testing::WithParamInterface<FolderCase> {
 protected:
  void SetUp() override {
    ConfigSave::SetUp();
    if (GetParam().needs_another_owner && geteuid() != 0) GTEST_SKIP() << "needs another user";
    dir.write("HDY.CFG", old_record);
    fs::permissions(dir.path() / "HDY.CFG", fs::perms(0666));
    fs::permissions(dir.path(), GetParam().folder);
    with_defaults();
  }
};

TEST_P(ConfigSaveInPlace, WritesTheWholeRecordIntoTheFile) {
  EXPECT_EQ(save_in_child_as_ordinary_user(), 0);
  EXPECT_EQ(files(), std::set<std::string>{"HDY.CFG"});
  EXPECT_EQ(hex(dir.read("HDY.CFG")), hex(default_record));
}

// A write cut short (here by a file size limit of 20 bytes) takes the failure path.
TEST_P(ConfigSaveInPlace, AWriteCutShortEndsTheProgramWithTheMessage) {
  EXPECT_EQ(save_in_child_as_ordinary_user([] {
              signal(SIGXFSZ, SIG_IGN);
              const rlimit twenty{20, 20};
              setrlimit(RLIMIT_FSIZE, &twenty);
            }),
            1);
  EXPECT_EQ(files(), std::set<std::string>{"HDY.CFG"});
}

INSTANTIATE_TEST_SUITE_P(Folders, ConfigSaveInPlace,
                         ::testing::Values(FolderCase{"NotWritable", fs::perms(0555), false},
                                           FolderCase{"StickyOfAnotherUser", fs::perms(01777),
                                                      true}),
                         CaseName());

// A symbolic link called HDY.CFG is written through: the file it leads to is replaced in its own
// folder, keeping its permissions, and the link stays.
TEST_F(ConfigSave, ALinkedFileIsReplacedWhereItIsAndTheLinkStays) {
  fs::create_directory(dir.path() / "dotfiles");
  dir.write("dotfiles/hdy.cfg", old_record);
  fs::permissions(dir.path() / "dotfiles/hdy.cfg", fs::perms(0640));
  fs::create_symlink("dotfiles/hdy.cfg", dir.path() / "HDY.CFG");
  with_defaults();
  config_save();
  EXPECT_EQ(fs::read_symlink(dir.path() / "HDY.CFG"), "dotfiles/hdy.cfg");
  EXPECT_EQ(hex(dir.read("dotfiles/hdy.cfg")), hex(default_record));
  EXPECT_EQ(fs::status(dir.path() / "dotfiles/hdy.cfg").permissions(), fs::perms(0640));
  EXPECT_EQ(files(), (std::set<std::string>{"HDY.CFG", "dotfiles"}));
  EXPECT_EQ(entries(dir.path() / "dotfiles"), std::set<std::string>{"hdy.cfg"});
}

// A link that leads nowhere, to a folder or to a read-only file: the failure path, all as it was.
struct LinkCase {
  const char* name;
  void (*make_target)(const TempWorkDir& dir);
};

class ConfigSaveLinks : public ConfigSave, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ConfigSaveLinks, ALinkToWhatCannotBeReplacedEndsTheProgram) {
  GetParam().make_target(dir);
  fs::create_symlink("target", dir.path() / "HDY.CFG");
  const std::set<std::string> before = files();
  with_defaults();
  EXPECT_EQ(status_of_failed_save(), 1);
  EXPECT_TRUE(message_on_row(2, 1));
  EXPECT_EQ(fs::read_symlink(dir.path() / "HDY.CFG"), "target");
  EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, ConfigSaveLinks,
                         ::testing::Values(LinkCase{"Nowhere", [](const TempWorkDir&) {}},
                                           LinkCase{"Folder",
                                                    [](const TempWorkDir& d) {
                                                      fs::create_directory(d.path() / "target");
                                                    }},
                                           LinkCase{"ReadOnlyFile",
                                                    [](const TempWorkDir& d) {
                                                      d.write("target", old_record);
                                                      fs::permissions(d.path() / "target",
                                                                      fs::perms(0444));
                                                    }}),
                         CaseName());

}  // namespace
}  // namespace hdy
