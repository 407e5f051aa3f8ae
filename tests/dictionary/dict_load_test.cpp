// Loading the set: records read field by field within their fields, the table's bound, the file
// name whatever its case, and the fatal message when the file cannot be opened.
#include <gtest/gtest.h>

#include <cstring>

#include "config/config.h"
#include "dict_fixture.h"
#include "dictionary/dict_state.h"
#include "dictionary/dictionary.h"
#include "tests/support/program_start.h"

namespace hdy {
namespace {

using test::dict_record;
using test::numbered_set;

class DictLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::start_machine(host);
    // The configuration and the dictionary state are globals that outlive a test, so each test
    // starts from the defaults; otherwise the set name changed by one test would reach the next.
    config_defaults();
  }
  TempWorkDir dir;
  ScriptedHost host;
};

// The bytes are the whole file; the count is the number of records the table must hold afterwards.
struct SetSize {
  const char* name;
  std::string bytes;
  int count;
};

class DictLoadSizes : public DictLoadTest, public ::testing::WithParamInterface<SetSize> {};

TEST_P(DictLoadSizes, CountsWholeRecordsUpToTheTablesRoom) {
  dir.write("LS1D.DCT", GetParam().bytes);
  dict_load();
  // A wrong count stops the test here, before the loop compares entries that were not expected.
  ASSERT_EQ(dict_state.dict_count, GetParam().count);
  for (int k = 0; k < dict_state.dict_count; ++k) {
    char word[16];
    std::snprintf(word, sizeof word, "W%02d", k);
    EXPECT_STREQ(dict_state.dict_table[k].word, word);
    EXPECT_EQ(std::string(dict_state.dict_table[k].line2), std::string("line two of ") + word);
  }
}

// Only whole records count: 100 stray bytes are less than one record of 176, and 3 * 176 - 1 = 527
// bytes hold two. The table has room for 52, so a set of exactly 52 fits and one of 60 loses its
// last eight.
INSTANTIATE_TEST_SUITE_P(
    Files, DictLoadSizes,
    ::testing::Values(SetSize{"Fifty", numbered_set(50), 50},
                      SetSize{"FiftyAndStrayBytes", numbered_set(50) + std::string(100, 'x'), 50},
                      SetSize{"OneShortOfARecord", numbered_set(3).substr(0, 3 * 176 - 1), 2},
                      SetSize{"Empty", "", 0}, SetSize{"TableFull", numbered_set(52), 52},
                      SetSize{"MoreThanTheTable", numbered_set(60), 52}),
    test::CaseName());

TEST_F(DictLoadTest, FieldsAreReadFromTheirOffsets) {
  // Glyph 0xC8 is above 127, so the comparison with 200 fails if the byte is read as a signed
  // char, which would give -56.
  dir.write("LS1D.DCT", dict_record(0xC8, "HELLO", "first line", "second line"));
  dict_load();
  ASSERT_EQ(dict_state.dict_count, 1);
  EXPECT_EQ(dict_state.dict_table[0].glyph, 0xC8);
  EXPECT_STREQ(dict_state.dict_table[0].word, "HELLO");
  EXPECT_STREQ(dict_state.dict_table[0].line1, "first line");
  EXPECT_STREQ(dict_state.dict_table[0].line2, "second line");
}

TEST_F(DictLoadTest, TextsWithoutTheirZeroByteEndAtTheirFieldsEnd) {
  std::string record(176, '\0');
  // From byte 1 on there is no zero anywhere, so only the field sizes can end a text: the word has
  // to be the 12 letters "cdefghijklmn" from bytes 2 to 13, and must not run on into line1 at byte
  // 14.
  for (int i = 1; i < 176; ++i) record[size_t(i)] = char('a' + i % 26);
  dir.write("LS1D.DCT", record);
  dict_load();
  EXPECT_EQ(std::string(dict_state.dict_table[0].word), record.substr(2, 12));
  EXPECT_EQ(std::string(dict_state.dict_table[0].line1), record.substr(14, 81));
  EXPECT_EQ(std::string(dict_state.dict_table[0].line2), record.substr(95, 81));
}

TEST_F(DictLoadTest, BytesBehindATerminatorAreNotPartOfTheText) {
  std::string record = dict_record(1, "AB", "line", "two");
  // "AB" takes bytes 2 and 3 and its zero is byte 4, so XYZ lands at 5 to 7, still inside the
  // word's field.
  record.replace(5, 3, "XYZ");
  dir.write("LS1D.DCT", record);
  dict_load();
  EXPECT_STREQ(dict_state.dict_table[0].word, "AB");
}

TEST_F(DictLoadTest, TheFileIsFoundWhateverItsCase) {
  dir.write("ls1d.Dct", numbered_set(2));
  dict_load();
  EXPECT_EQ(dict_state.dict_count, 2);
}

TEST_F(DictLoadTest, TheSetNameIsTheConfiguredOneAndAtMostFourCharacters) {
  // The loader takes the first four characters and looks for ABCD.DCT. The LS1D.DCT beside it has
  // one record instead of three, so the count shows which file was read.
  std::memcpy(config.dict_set, "ABCDE", 5);  // no zero byte, as a damaged HDY.CFG may hold
  dir.write("ABCD.DCT", numbered_set(3));
  dir.write("LS1D.DCT", numbered_set(1));
  dict_load();
  EXPECT_EQ(dict_state.dict_count, 3);
}

TEST_F(DictLoadTest, ASecondLoadStartsFromAnEmptyCount) {
  // The larger set comes first: a count that carried on would end at 7, and one left untouched
  // would stay 5.
  dir.write("LS1D.DCT", numbered_set(5));
  dict_load();
  dir.write("LS1D.DCT", numbered_set(2));
  dict_load();
  EXPECT_EQ(dict_state.dict_count, 2);
}

// The whole program: without its dictionary it shows the message, takes one key and ends with
// status 1 before the main menu.
struct MissingSet {
  const char* name;
  const char* file;  // a file that is there instead, or nullptr
};

class DictMissing : public ::testing::TestWithParam<MissingSet> {};

TEST_P(DictMissing, EndsWithTheMessageAndStatusOne) {
  TempWorkDir dir;
  dir.write("HDY.CFG", test::config_file(Adapter::vga));
  // The set under the other name is a full, valid one, so the run can fail only because of the
  // name.
  if (GetParam().file) dir.write(GetParam().file, numbered_set(50));
  ScriptedHost host;
  host.snap("message").type("x");
  ASSERT_EQ(run_handory(host), 1);
  const TextScreen& s = host.snapshot("message").text;
  EXPECT_EQ(test::trimmed(screen_row(s, 3)), "  Can't open dictionary file.")
      << test::rows(s, 1, 8);
  EXPECT_EQ(test::trimmed(screen_row(s, 4)),
            "  Be sure dictionary files are in current directory.");
  EXPECT_EQ(test::trimmed(screen_row(s, 6)), "  Press any key to continue...");
  for (int row : {1, 2, 5, 7, 8}) EXPECT_EQ(screen_row(s, row), std::string(80, ' '));
  // The one typed key has been taken by the message's prompt, so nothing is left over.
  EXPECT_EQ(host.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, DictMissing,
                         ::testing::Values(MissingSet{"NoFile", nullptr},
                                           MissingSet{"AnotherSet", "LS2D.DCT"},
                                           MissingSet{"NameWithoutExtension", "LS1D"}),
                         test::CaseName());

// POSIX systems can open a directory for reading and fail only at the first read. Such a folder
// must count as a missing file and end with status 1, not pass as a set of zero records; the x
// answers the message's prompt.
TEST(DictMissingDirectory, AFolderOfThatNameIsNoDictionary) {
  TempWorkDir dir;
  dir.write("HDY.CFG", test::config_file(Adapter::vga));
  std::filesystem::create_directory(dir.path() / "LS1D.DCT");
  ScriptedHost host;
  host.type("x");
  EXPECT_EQ(run_handory(host), 1);
}

}  // namespace
}  // namespace hdy
