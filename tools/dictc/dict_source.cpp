/*
 * Turns dictionary source text into records, one line at a time. Each line is split into a keyword
 * and a value; `word` appends a record and the other statements fill the last one, with a bit mask
 * noting which have been given. A record is checked for completeness when the next `word` arrives
 * or the source ends, so a fault stops the parse by exception with the records so far still in the
 * caller's vector.
 */
#include "tools/dictc/dict_source.h"

#include <algorithm>
#include <charconv>

namespace hdy::dictc {

namespace {

constexpr unsigned seen_glyph = 1, seen_line1 = 2, seen_line2 = 4, seen_all = 7;

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Reads one source line by line into records.
class Parser {
 public:
  // Keeps references only, so the file name, options and vector must outlive the parser.
  Parser(const std::string& file, const ParseOptions& options, std::vector<DictRecord>& records)
      : file_(file), options_(options), records_(records) {}
  void line(const std::string& text);
  void end();

 private:
  [[noreturn]] void fail(const std::string& message) const {
    throw SourceError(file_, line_, message);
  }
  void statement(const std::string& keyword, const std::string& value);
  void begin_record(const std::string& word);
  void check_complete() const;
  std::string text(const std::string& value, size_t limit, const char* what) const;
  int glyph(const std::string& value) const;
  void mark(unsigned field, const char* keyword);

  const std::string& file_;
  const ParseOptions& options_;
  std::vector<DictRecord>& records_;
  int line_ = 0;
  bool open_ = false;  // a record of this source is being filled
  // Bits of the statements given for the open record; 7 means complete.
  unsigned seen_ = 0;
};

void Parser::line(const std::string& text) {
  ++line_;
  size_t start = 0, end = text.size();
  while (start < end && blank(text[start])) ++start;
  while (end > start && blank(text[end - 1])) --end;
  // A # starts a comment only as the first character after the blanks, so a description may
  // contain one.
  if (start == end || text[start] == '#') return;
  size_t gap = start;
  while (gap < end && !blank(text[gap])) ++gap;
  // With a keyword alone, value reaches end and the text is empty, which is how an empty line2
  // comes through. Inner blanks stay: "  line1  Flat hand \r" gives "line1" and "Flat hand".
  size_t value = gap;
  while (value < end && blank(text[value])) ++value;
  statement(text.substr(start, gap - start), text.substr(value, end - value));
}

void Parser::statement(const std::string& keyword, const std::string& value) {
  if (keyword == "word") return begin_record(value);
  if (keyword != "glyph" && keyword != "line1" && keyword != "line2")
    fail("unknown statement '" + keyword + "' (word, glyph, line1, line2)");
  if (!open_) fail(keyword + " before the first word");
  DictRecord& record = records_.back();
  if (keyword == "glyph") {
    mark(seen_glyph, "glyph");
    record.glyph = glyph(value);
  } else {
    mark(keyword == "line1" ? seen_line1 : seen_line2, keyword.c_str());
    (keyword == "line1" ? record.line1 : record.line2) = text(value, max_line, keyword.c_str());
  }
}

void Parser::begin_record(const std::string& value) {
  // The previous record must be checked before the new one is appended, because check_complete
  // looks at records_.back().
  if (open_) check_complete();
  const std::string word = text(value, max_word, "word");
  if (word.empty()) fail("word without its text");
  // The vector holds the records of the earlier sources too, so the limit applies to the whole
  // set.
  if (records_.size() >= size_t(max_records))
    fail("more than " + std::to_string(max_records) + " words: a set's table holds no more");
  // Compares by character code and refuses equal words as well. The previous word may come from an
  // earlier source, so the order runs across files.
  if (options_.alphabetical && !records_.empty() && !(records_.back().word < word))
    fail("word " + word + " does not come after " + records_.back().word +
         " in alphabetical order");
  records_.push_back(DictRecord{-1, word, {}, {}, file_, line_});
  open_ = true;
  seen_ = 0;
}

// Reports the fault at the record's own `word` line, not at the line reached. With seen_ at 5
// (glyph and line2), line1 is named as missing.
void Parser::check_complete() const {
  if (seen_ == seen_all) return;
  const DictRecord& r = records_.back();
  const char* missing = !(seen_ & seen_glyph) ? "glyph" : !(seen_ & seen_line1) ? "line1" : "line2";
  throw SourceError(r.file, r.line, "word " + r.word + " has no " + missing);
}

std::string Parser::text(const std::string& value, size_t limit, const char* what) const {
  // Bytes above 127 fail either way: they are negative where char is signed and greater than '~'
  // where it is not.
  for (const char c : value)
    if (c < ' ' || c > '~')
      fail(std::string(what) + " holds a character that is not printable ASCII");
  if (value.size() > limit)
    fail(std::string(what) + " is " + std::to_string(value.size()) + " characters long, at most " +
         std::to_string(limit) + " fit");
  return value;
}

// 72, 0x48 or 'H'.
int Parser::glyph(const std::string& value) const {
  if (value.size() == 3 && value.front() == '\'' && value.back() == '\'')
    return static_cast<unsigned char>(value[1]);
  // from_chars does not accept a 0x prefix, so it is skipped: "0x48" is read as "48" in base 16,
  // giving 72. Requiring ptr to reach last refuses trailing characters, as in "72x".
  const bool hex = value.rfind("0x", 0) == 0;
  const char* first = value.data() + (hex ? 2 : 0);
  const char* last = value.data() + value.size();
  int code = -1;
  const auto [ptr, error] = std::from_chars(first, last, code, hex ? 16 : 10);
  if (first == last || error != std::errc{} || ptr != last || code < 0 || code > 255)
    fail("glyph '" + value + "' is not a character code 0-255");
  return code;
}

void Parser::mark(unsigned field, const char* keyword) {
  if (seen_ & field) fail(std::string(keyword) + " given twice for word " + records_.back().word);
  seen_ |= field;
}

void Parser::end() {
  // No further `word` follows the last record to trigger its check.
  if (open_) check_complete();
}

}  // namespace

void parse_dictionary(const std::string& file, const std::string& text, const ParseOptions& options,
                      std::vector<DictRecord>& records) {
  // A fresh parser for each source starts with no open record, so a file cannot continue the last
  // word of the one before.
  Parser parser(file, options, records);
  size_t start = 0;
  while (start < text.size()) {
    // Without a final newline, find returns npos and min cuts it to the text's size; start then
    // passes the end and the loop stops.
    const size_t end = std::min(text.find('\n', start), text.size());
    parser.line(text.substr(start, end - start));
    start = end + 1;
  }
  parser.end();
}

}  // namespace hdy::dictc
