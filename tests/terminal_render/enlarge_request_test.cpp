#include "host/terminal/enlarge_request.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace hdy {
namespace {

// The request is read whole in any terminal down to 20x5: every word, no line past the right
// edge, no row past the bottom.
TEST(EnlargeRequest, FitsWholeDownToTwentyByFive) {
  for (const tty::Size size :
       {tty::Size{79, 24}, tty::Size{60, 20}, tty::Size{30, 8}, tty::Size{20, 5}}) {
    const std::string out = enlarge_request(size);
    const std::regex placed("\x1b\\[(\\d+);(\\d+)H([^\x1b]*)");
    std::string words;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), placed);
         it != std::sregex_iterator(); ++it) {
      const int row = std::stoi((*it)[1]);
      const int column = std::stoi((*it)[2]);
      const std::string line = (*it)[3];
      EXPECT_LE(row, size.rows) << size.columns << "x" << size.rows;
      EXPECT_LE(column - 1 + int(line.size()), size.columns) << line;
      words += (words.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(words, "Handory needs a terminal of 80x25 or more; please enlarge this one (" +
                         std::to_string(size.columns) + "x" + std::to_string(size.rows) + ").");
  }
}

TEST(WrapWords, CutsOnlyAWordLongerThanTheLine) {
  EXPECT_EQ(wrap_words("ab cd efghij", 4), (std::vector<std::string>{"ab", "cd", "efgh"}));
  EXPECT_EQ(wrap_words("ab cd", 5), (std::vector<std::string>{"ab cd"}));
}

}  // namespace
}  // namespace hdy
