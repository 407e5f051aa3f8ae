/*
 * Checks that screenshots are saved as numbered PNG files without replacing anything. Each fixture
 * test gets an empty folder named after itself under the system's temporary folder. It saves
 * pictures there and compares the returned file names and the folder's contents.
 */
#include "host/common/screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hdy {
namespace {

namespace fs = std::filesystem;

class Screenshot : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("hdy-screenshot-" +
              std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, since leftover files would shift the numbers.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string save() { return save_screenshot(picture, folder.string()); }
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  fs::path folder;
  RgbImage picture{2, 1, {0xFF0000, 0x00FF00}};
};

TEST(ScreenshotName, NumbersAreThreeDigitsAtLeast) {
  EXPECT_EQ(screenshot_name(1), "handory-001.png");
  EXPECT_EQ(screenshot_name(42), "handory-042.png");
  EXPECT_EQ(screenshot_name(1000), "handory-1000.png");
}

TEST_F(Screenshot, EachShotTakesTheNextFreeNumber) {
  EXPECT_EQ(fs::path(save()).filename(), "handory-001.png");
  EXPECT_EQ(fs::path(save()).filename(), "handory-002.png");
  // A PNG file starts with one non-text byte followed by these three letters, hence the offset of
  // 1.
  EXPECT_EQ(contents(folder / "handory-001.png").substr(1, 3), "PNG");
}

TEST_F(Screenshot, NeverReplacesAFileAlreadyThere) {
  std::ofstream(folder / "handory-001.png") << "keep me";
  std::ofstream(folder / "handory-003.png") << "and me";
  // The gap at 2 is taken first, then 3 is skipped for 4.
  EXPECT_EQ(fs::path(save()).filename(), "handory-002.png");
  EXPECT_EQ(fs::path(save()).filename(), "handory-004.png");
  EXPECT_EQ(contents(folder / "handory-001.png"), "keep me");
  EXPECT_EQ(contents(folder / "handory-003.png"), "and me");
}

TEST_F(Screenshot, AFolderThatCannotBeWrittenGivesNoNameAndNoFile) {
  EXPECT_EQ(save_screenshot(picture, (folder / "missing").string()), "");
  // Claims 9 pixels but holds none, so saving must fail and leave no file behind.
  RgbImage broken{3, 3, {}};
  EXPECT_EQ(save_screenshot(broken, folder.string()), "");
  EXPECT_TRUE(fs::is_empty(folder));
}

}  // namespace
}  // namespace hdy
