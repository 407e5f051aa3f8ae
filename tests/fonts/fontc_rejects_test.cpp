// Damaged sources are refused with the file and line of the fault, by the library and by the
// fontc command (exit status 1).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/fontc/fontc.h"

namespace hdy::test {
namespace {

using fontc::SourceText;

// Lines 1-3 of every case's file.
const std::string prelude = "font TEST\nrange 32 96\nmetrics 10 0 -3\n";

// One faulty source and the message it must give. The name also becomes part of the test's name,
// so it must stay distinct from the others once its spaces are replaced.
struct Case {
  const char* name;
  std::string text;      // of t.hfs
  std::string expected;  // the start of the message
};

const Case cases[] = {
    {"unknown statement", prelude + "glyf 'A' width 10\n", "t.hfs:4: unknown statement 'glyf'"},
    {"coordinate too large", prelude + "glyph 'A' width 10\n  path 0,0 64,0\n",
     "t.hfs:5: coordinate 64 of character 'A' is outside -64..63"},
    {"coordinate too small", prelude + "glyph 'A' width 10\n  path 0,0\n  path -65,0 0,0\n",
     "t.hfs:6: coordinate -65"},
    {"outside after a transform",
     prelude + "part p\n  path 0,0 40,0\nglyph 'A' width 10\n  use p at 30,0\n",
     "t.hfs:7: coordinate 70 of character 'A'"},
    {"outside after the mirror",
     prelude + "glyph 'A' width 60\n  path -10,0 0,0\nmirror 'a' of 'A'\n",
     "t.hfs:6: coordinate 70 of character 'a'"},
    {"bad number", prelude + "glyph 'A' width ten\n", "t.hfs:4: bad number 'ten' for width"},
    {"width too large", prelude + "blank 'A' width 300\n", "t.hfs:4: width 300 outside 0..255"},
    {"duplicate code", prelude + "blank 'A' width 1\nblank 65 width 2\n",
     "t.hfs:5: character 'A' already defined at t.hfs:4"},
    {"duplicate part", prelude + "part p\npart p\n", "t.hfs:5: part p already defined at t.hfs:4"},
    {"stroke outside a glyph", prelude + "path 0,0 1,1\n",
     "t.hfs:4: stroke statement outside a glyph or part"},
    {"stroke after a blank", prelude + "blank 'A' width 1\n  path 0,0 1,1\n",
     "t.hfs:5: stroke statement outside"},
    {"bad point", prelude + "glyph 'A' width 10\n  path 1;2\n", "t.hfs:5: expected a point X,Y"},
    {"dash of one point", prelude + "glyph 'A' width 10\n  dash 1,1\n",
     "t.hfs:5: dash needs at least 2 point(s)"},
    {"undefined glyph", prelude + "glyph 'A' width 10\n  use 'B'\n",
     "t.hfs:5: character 'B' is not defined"},
    {"undefined mirror source", prelude + "mirror 'a'-'b' of 'A'-'B'\n",
     "t.hfs:4: character 'A' is not defined"},
    {"undefined part", prelude + "glyph 'A' width 10\n  use nothing\n",
     "t.hfs:5: no part named nothing"},
    {"glyph built from itself",
     prelude + "glyph 'A' width 10\n  use 'B'\nglyph 'B' width 10\n  use 'A'\n",
     "t.hfs:7: character 'A' is built from itself"},
    {"part using itself", prelude + "part p\n  use p\nglyph 'A' width 1\n  use p\n",
     "t.hfs:5: part p uses itself"},
    {"same in a circle", prelude + "same 'A' as 'B'\nsame 'B' as 'A'\n",
     "t.hfs:5: character 'A' is built from itself"},
    {"mirror ranges differ", prelude + "mirror 'a'-'z' of 'A'-'Y'\n",
     "t.hfs:4: mirror ranges differ in length"},
    {"code outside the range", prelude + "blank 20 width 3\n",
     "t.hfs:4: character 20 is outside the range 32..127"},
    {"bad rotation", prelude + "glyph 'A' width 10\n  use 'A' rotate 100\n",
     "t.hfs:5: rotate takes 90, 180 or 270"},
    {"unknown step", prelude + "glyph 'A' width 10\n  use 'B' twist 2\n", "t.hfs:5: unknown step"},
    {"unknown imported font", prelude + "glyph 'A' width 10\n  use 'B' from nowhere\n",
     "t.hfs:5: no font imported as nowhere"},
    {"unreadable import", prelude + "import other missing.hfs\n",
     "t.hfs:4: cannot read missing.hfs"},
    {"quote not closed", prelude + "blank 'A width 3\n", "t.hfs:4: quote not closed"},
    {"bad quoted character", prelude + "blank 'AB' width 3\n", "t.hfs:4: bad quoted character"},
    {"font name length", "font TOOLONG\n", "t.hfs:1: font name must have four letters"},
    {"conflicting font name", "font TEST\nfont BEST\n", "t.hfs:2: font name differs from t.hfs:1"},
    {"range too long", "range 200 60\n", "t.hfs:1: character count 60 outside 1..56"},
    {"no range", "font TEST\nmetrics 1 0 0\n", "t.hfs:3: the font has no 'range' statement"},
    {"description too long", prelude + "description " + std::string(110, 'x') + "\n",
     "t.hfs:4: description lines exceed"},
    {"font data too large",
     [] {
       std::ostringstream s;
       s << "font TEST\nrange 0 256\nmetrics 10 0 0\n";
       for (int code = 0; code < 256; ++code) {
         s << "glyph " << code << " width 1\n";
         // Thirteen is the fewest that overflows: twelve paths a glyph would give only 61,440
         // bytes of strokes.
         for (int i = 0; i < 13; ++i) s << "  path 0,0 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8 9,9\n";
       }
       return s.str();
     }(),
     "t.hfs:2: the font data would take"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class FontcRejects : public testing::TestWithParam<Case> {};

TEST_P(FontcRejects, NamesTheLine) {
  const Case& c = GetParam();
  try {
    // The reader finds no file whatever the path, so the cases never touch the disk and the import
    // of missing.hfs is bound to fail.
    fontc::compile_sources({{"t.hfs", c.text}}, {},
                           [](const std::string&) { return std::optional<std::string>(); });
    ADD_FAILURE() << "accepted";
  } catch (const fontc::SourceError& e) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // expected may stop anywhere in the message.
    EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FontcRejects, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& param) {
                           // GoogleTest takes only letters, digits and underscores in a test name:
                           // "dash of one point" becomes "dash_of_one_point".
                           std::string name = param.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// Sources given together describe one font, so a second range must agree with the first. The
// message starts at the later statement and points back to the earlier one; here the whole text is
// compared.
TEST(FontcRejectsAcrossFiles, ConflictNamesBothFiles) {
  try {
    fontc::compile_sources({{"t.hfs", prelude}, {"u.hfs", "range 32 10\n"}}, {});
    ADD_FAILURE() << "accepted";
  } catch (const fontc::SourceError& e) {
    EXPECT_STREQ(e.what(), "u.hfs:1: range differs from t.hfs:2");
  }
}

TEST(FontcCommand, ExitsWithOneAndTheLine) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hdy_fontc_test";
  std::filesystem::create_directories(dir);
  // The temporary stream is closed at the end of this statement, so the file is complete on disk
  // before the command reads it.
  std::ofstream(dir / "bad.hfs") << prelude << "glyph 'A' width 10\n  path 0,0 99,0\n";
  // Runs the built fontc through the shell, which must therefore exist under HANDORY_BINARY_DIR.
  // Its standard error goes to a file, where the test can read the message.
  const std::string command = std::string(HANDORY_BINARY_DIR) + "/tools/fontc/fontc -o " +
                              (dir / "out.chr").string() + " " + (dir / "bad.hfs").string() +
                              " 2> " + (dir / "err.txt").string();
  // On POSIX this is a wait status, not the exit code: WEXITSTATUS means something only after
  // WIFEXITED holds.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ostringstream err;
  err << std::ifstream(dir / "err.txt").rdbuf();
  const std::string message = err.str();
  EXPECT_NE(message.find("bad.hfs:5: coordinate 99"), std::string::npos) << message;
  // A refused source must leave no output file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.chr"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hdy::test
