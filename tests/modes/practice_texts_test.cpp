// The practice texts shipped in data/texts/: each one is in the data set the run folder is filled
// from, under a name Setup's Text File Name can hold, and is plain ASCII that the Textfile entry
// reads whole (its buffer takes 3,999 characters once the carriage returns are dropped).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<fs::path> shipped_texts() {
  std::vector<fs::path> texts;
  for (const auto& entry : fs::directory_iterator(fs::path(HANDORY_SOURCE_DIR) / "data" / "texts"))
    if (entry.path().extension() == ".TXT") texts.push_back(entry.path());
  std::sort(texts.begin(), texts.end());
  return texts;
}

bool plain_ascii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= ' ' && c <= '~') || c == '\r' || c == '\n'; });
}

TEST(PracticeTexts, TheDefaultAndTheGradedTextsAreShipped) {
  std::vector<std::string> names;
  for (const fs::path& text : shipped_texts()) names.push_back(text.filename().string());
  for (const char* name :
       {"HDY.TXT", "WORDS.TXT", "NAMES.TXT", "DOUBLE.TXT", "NUMBERS.TXT", "SENTENCE.TXT"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST(PracticeTexts, EachIsInstalledPlainAsciiAndFitsTheTextBuffer) {
  const std::regex short_name("[A-Z0-9]{1,8}\\.TXT");
  for (const fs::path& text : shipped_texts()) {
    const std::string name = text.filename().string(), content = read_file(text);
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::regex_match(name, short_name));
    EXPECT_TRUE(plain_ascii(content));
    const auto characters =
        content.size() - size_t(std::count(content.begin(), content.end(), '\r'));
    EXPECT_GT(characters, 0u);
    EXPECT_LE(characters, 3999u);
    EXPECT_EQ(read_file(fs::path(HANDORY_BINARY_DIR) / "data" / name), content);
  }
}

}  // namespace
