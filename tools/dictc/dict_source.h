#pragma once
// The readable source of a dictionary set: one block of four statements per word.
//
//   # a comment line
//   word   HELLO                          the word, 1 to 11 characters
//   glyph  72                             its picture's code in the support font: 0-255, 0x48, 'H'
//   line1  Flat hand, fingertips at ...   first line of description, up to 80 characters
//   line2  ...                            second line, up to 80 characters (may be empty)
//
// A block begins with `word`; the other three follow it once each, in any order. Texts are
// printable ASCII; the blanks after the keyword and at the end of the line are not part of them.
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/dict_record.h"

namespace hdy::dictc {

// Each text leaves room in its field for the zero byte that ends it.
constexpr int max_word = dict_word_field - 1, max_line = dict_line_field - 1,
              max_records = dict_capacity;

// A fault in a source; what() reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

struct DictRecord {
  int glyph = -1;
  std::string word, line1, line2;
  std::string file;
  int line = 0;  // where its `word` stands
};

struct ParseOptions {
  bool alphabetical = false;  // refuse words out of alphabetical order
};

// Appends the records of one source to `records`; throws SourceError.
void parse_dictionary(const std::string& file, const std::string& text, const ParseOptions& options,
                      std::vector<DictRecord>& records);

}  // namespace hdy::dictc
