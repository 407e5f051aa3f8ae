/*
 * Turns one line of text into words, and single words into numbers, codes, points and fractions.
 * split_statement runs a Splitter over the line and then joins words around commas; the parse
 * functions each take one finished word. They cut it at a comma, slash or dash and leave every
 * number to parse_int, which checks both syntax and range. Nothing is kept between calls.
 */
#include "tools/fontc/hfs_tokens.h"

#include <charconv>

namespace hdy::fontc {

namespace {

// Collects the words of a line, one character at a time.
struct Splitter {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;

  void flush() {
    // Runs of blanks yield no empty words, which lets join_commas call back() and front() on each
    // word unchecked.
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  // False at the start of a comment.
  bool take(const std::string& line, size_t& i) {
    const char c = line[i];
    if (quoted) {
      word += c;
      // A backslash takes the next character with it, so the middle quote of '\'' does not close
      // the word.
      if (c == '\\' && i + 1 < line.size())
        word += line[++i];
      else if (c == '\'')
        quoted = false;
      return true;
    }
    if (c == '#') return false;
    if (c == ' ' || c == '\t' || c == '\r') {
      flush();
      return true;
    }
    // A quote may also open in the middle of a word, which keeps 'a'-'z' in one piece.
    quoted = c == '\'';
    word += c;
    return true;
  }
};

std::vector<std::string> join_commas(const std::vector<std::string>& words) {
  std::vector<std::string> joined;
  for (const std::string& w : words) {
    // "1 , 2" arrives as three words and leaves as "1,2". A quoted ',' ends in a quote, so it
    // joins nothing.
    if (!joined.empty() && (joined.back().back() == ',' || w.front() == ','))
      joined.back() += w;
    else
      joined.push_back(w);
  }
  return joined;
}

// Reads one code at `pos` of `word` and moves `pos` past it.
int code_at(const std::string& word, size_t& pos, const Where& where) {
  if (pos < word.size() && word[pos] == '\'') {
    const bool escaped = pos + 1 < word.size() && word[pos + 1] == '\\';
    const size_t ch = pos + (escaped ? 2 : 1);
    if (ch + 1 >= word.size() || word[ch + 1] != '\'' || word[ch] < ' ' || word[ch] > '~')
      throw SourceError(where, "bad quoted character " + word);
    pos = ch + 2;
    return static_cast<unsigned char>(word[ch]);
  }
  // The search starts one past pos so that a leading minus stays with its digits and -5 fails the
  // range check. In 97-122 the first call reads 97 and leaves pos at 2, on the dash.
  const size_t end = word.find('-', pos + 1);
  const std::string digits = word.substr(pos, end == std::string::npos ? end : end - pos);
  pos = end == std::string::npos ? word.size() : end;
  return parse_int(digits, 0, 255, where, "character code");
}

}  // namespace

std::vector<std::string> split_statement(const std::string& line, const Where& where) {
  Splitter s;
  for (size_t i = 0; i < line.size() && s.take(line, i); ++i) {
  }
  if (s.quoted) throw SourceError(where, "quote not closed");
  s.flush();
  return join_commas(s.words);
}

int parse_int(const std::string& word, int lo, int hi, const Where& where, const char* what) {
  const bool negative = !word.empty() && word[0] == '-';
  const size_t start = negative ? 1 : 0;
  const bool hex = word.compare(start, 2, "0x") == 0 || word.compare(start, 2, "0X") == 0;
  const char* first = word.data() + start + (hex ? 2 : 0);
  const char* last = word.data() + word.size();
  long value = 0;
  const auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  // from_chars accepts a minus of its own, so without the sign test --5 would pass as 5. A number
  // too large for long is refused here through ec.
  if (first == last || ec != std::errc() || end != last || *first == '-' || *first == '+')
    throw SourceError(where, std::string("bad number '") + word + "' for " + what);
  if (negative) value = -value;
  if (value < lo || value > hi)
    throw SourceError(where, std::string(what) + " " + word + " outside " + std::to_string(lo) +
                                 ".." + std::to_string(hi));
  return int(value);
}

int parse_code(const std::string& word, const Where& where) {
  size_t pos = 0;
  const int code = code_at(word, pos, where);
  if (pos != word.size()) throw SourceError(where, "bad character code " + word);
  return code;
}

std::pair<int, int> parse_code_range(const std::string& word, const Where& where) {
  size_t pos = 0;
  const int first = code_at(word, pos, where);
  if (pos == word.size()) return {first, first};
  if (word[pos] != '-' || pos + 1 == word.size())
    throw SourceError(where, "bad code range " + word);
  ++pos;
  const int last = code_at(word, pos, where);
  if (pos != word.size() || last < first) throw SourceError(where, "bad code range " + word);
  return {first, last};
}

Point parse_point(const std::string& word, const Where& where) {
  const size_t comma = word.find(',');
  if (comma == std::string::npos) throw SourceError(where, "expected a point X,Y, not " + word);
  // Wider than the final -64..63, since the steps of a `use` can still shift or shrink a point
  // into it.
  constexpr int far = 4096;
  return {parse_int(word.substr(0, comma), -far, far, where, "x"),
          parse_int(word.substr(comma + 1), -far, far, where, "y")};
}

std::pair<int, int> parse_fraction(const std::string& word, const Where& where) {
  const size_t slash = word.find('/');
  const int n = parse_int(word.substr(0, slash), -64, 64, where, "scale numerator");
  if (slash == std::string::npos) return {n, 1};
  return {n, parse_int(word.substr(slash + 1), 1, 64, where, "scale denominator")};
}

std::string code_name(int code) {
  if (code > ' ' && code <= '~' && code != '\'') return std::string("'") + char(code) + "'";
  return std::to_string(code);
}

}  // namespace hdy::fontc
