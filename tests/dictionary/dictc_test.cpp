// The dictionary compiler: records laid out byte for byte, and every fault of a source refused
// with its file and line.
#include <gtest/gtest.h>

#include "dict_fixture.h"
#include "tools/dictc/dict_image.h"
#include "tools/dictc/dict_source.h"

namespace hdy::dictc {
namespace {

// Runs the parser with "set.words" as the file name, which is why the messages checked below start
// with it. The order check is off unless a caller passes true.
std::vector<DictRecord> parse(const std::string& text, bool alphabetical = false) {
  std::vector<DictRecord> records;
  parse_dictionary("set.words", text, ParseOptions{alphabetical}, records);
  return records;
}

TEST(Dictc, LaysOutEachRecordInItsFields) {
  const auto image =
      dictionary_image(parse("# two words\n"
                             "word  HELLO\n"
                             "glyph 0x48\n"
                             "line1 Flat hand at the forehead   \n"
                             "line2 Move it out\r\n"
                             "\n"
                             "word BYE\n"
                             "line2\n"
                             "line1 Wave\n"
                             "glyph 'B'\n"));
  // One record per word, each dict_record_size bytes. The checks below place the glyph code at
  // byte 0, the word at 2, line1 at 14 and line2 at 95.
  ASSERT_EQ(image.size(), 2u * dict_record_size);
  const std::string first(image.begin(), image.begin() + dict_record_size);
  EXPECT_EQ(first[0], 0x48);
  EXPECT_EQ(first[1], 0);
  EXPECT_EQ(first.substr(2, 12), std::string("HELLO\0\0\0\0\0\0\0", 12));
  // The text is 25 characters long, so the 26th byte compared is already a zero: the three spaces
  // that end the source line are dropped.
  EXPECT_EQ(first.substr(14, 26), std::string("Flat hand at the forehead\0", 26));
  // Eleven characters and a zero, so the carriage return before the newline is not kept either.
  EXPECT_EQ(first.substr(95, 12), std::string("Move it out\0", 12));
  // 95 + 12 = 107: from there to the end of the record nothing but zeros may follow.
  EXPECT_EQ(first.find_first_not_of('\0', 107), std::string::npos);
  // The second word gives its statements in the order line2, line1, glyph, yet each lands in its
  // own field. Its empty line2 is accepted and stays zero.
  EXPECT_EQ(image[dict_record_size], 'B');
  EXPECT_EQ(image[dict_record_size + 14], 'W');
  EXPECT_EQ(image[dict_record_size + 95], 0);
}

TEST(Dictc, TakesTextsThatFillTheirFieldsWithoutAZeroByte) {
  const std::string line(80, 'x');
  const auto image = dictionary_image(
      parse("word ELEVENCHARS\nglyph 1\nline1 " + line + "\nline2 " + line + "\n"));
  // The longest texts still leave a zero behind them: 11 characters from byte 2 end at 12, with
  // the zero at 13; 80 from byte 14 end at 93, with the zero at 94; 80 from byte 95 end at 174,
  // with the zero at 175.
  EXPECT_EQ(std::string(image.begin() + 2, image.begin() + 13), "ELEVENCHARS");
  EXPECT_EQ(image[13], 0);
  EXPECT_EQ(image[94], 0);
  EXPECT_EQ(image[175], 0);
}

struct Fault {
  const char* name;
  std::string text;
  std::string message;  // the start of what() after "set.words:"
  bool alphabetical = false;
};

class DictcFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(DictcFaults, AreRefusedWithTheirLine) {
  try {
    parse(GetParam().text, GetParam().alphabetical);
    FAIL() << "accepted";
  } catch (const SourceError& e) {
    // "set.words:" is 10 characters long, so this compares the prefix and as much of the message
    // as the case spells out, starting with the line number.
    EXPECT_EQ(std::string(e.what()).substr(0, 10 + GetParam().message.size()),
              "set.words:" + GetParam().message);
  }
}

const std::string ok = "glyph 1\nline1 a\nline2 b\n";

INSTANTIATE_TEST_SUITE_P(
    Sources, DictcFaults,
    ::testing::Values(
        Fault{"WordTooLong", "word TWELVELETTER\n" + ok,
              "1: word is 12 characters long, at most 11 fit"},
        Fault{"LineTooLong", "word A\nglyph 1\nline1 " + std::string(81, 'y') + "\nline2 b\n",
              "3: line1 is 81 characters long, at most 80 fit"},
        Fault{"EmptyWord", "word\n" + ok, "1: word without its text"},
        Fault{"MissingGlyph", "# x\nword A\nline1 a\nline2 b\nword B\n" + ok,
              "2: word A has no glyph"},
        Fault{"MissingLineAtTheEnd", "word A\nglyph 1\nline1 a\n", "1: word A has no line2"},
        Fault{"Twice", "word A\nglyph 1\nline1 a\nline1 b\n", "4: line1 given twice"},
        Fault{"BeforeAWord", "glyph 1\n", "1: glyph before the first word"},
        Fault{"Unknown", "word A\npicture 1\n", "2: unknown statement 'picture'"},
        Fault{"GlyphTooBig", "word A\nglyph 256\n", "2: glyph '256' is not a character code"},
        Fault{"GlyphNotANumber", "word A\nglyph 1x\n", "2: glyph '1x' is not a character code"},
        Fault{"NotAscii", "word CAF\xC3\x89\n" + ok,
              "1: word holds a character that is not printable ASCII"},
        Fault{"Tab", "word A\nglyph 1\nline1 a\tb\n",
              "3: line1 holds a character that is not printable"},
        Fault{"OutOfOrder", "word B\n" + ok + "word A\n" + ok, "5: word A does not come after B",
              true},
        Fault{"SameWordTwice", "word A\n" + ok + "word A\n" + ok, "5: word A does not come after A",
              true}),
    test::CaseName());

TEST(Dictc, TakesNoMoreWordsThanASetsTable) {
  std::string text;
  for (int k = 0; k < max_records; ++k) text += "word W" + std::to_string(k) + "\n" + ok;
  EXPECT_EQ(parse(text).size(), size_t(max_records));
  // The same text with one more complete word goes over the limit, so the count alone is what gets
  // it refused.
  EXPECT_THROW(parse(text + "word LAST\n" + ok), SourceError);
}

TEST(Dictc, WordsInAnyOrderAreTakenWithoutTheOrderCheck) {
  EXPECT_EQ(parse("word B\n" + ok + "word A\n" + ok).size(), 2u);
}

}  // namespace
}  // namespace hdy::dictc
