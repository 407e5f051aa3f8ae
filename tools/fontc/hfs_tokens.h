#pragma once
// The words of one .hfs line: splitting, numbers, character codes, points and fractions.
// Every reader throws SourceError at `where` when the word is not what it should be.
#include <string>
#include <utility>
#include <vector>

#include "tools/fontc/font_source.h"

namespace hdy::fontc {

// Splits a line into words at blanks, drops a `#` comment, keeps a quoted character ('#', ' ')
// inside its word and joins "1, 2" into one word "1,2".
std::vector<std::string> split_statement(const std::string& line, const Where& where);

// Decimal or 0x hexadecimal, optionally negative; must lie in lo..hi.
int parse_int(const std::string& word, int lo, int hi, const Where& where, const char* what);
// 'A', '\'' or a number 0..255.
int parse_code(const std::string& word, const Where& where);
// 'a'-'z' or 97-122, or a single code (a range of one).
std::pair<int, int> parse_code_range(const std::string& word, const Where& where);
// X,Y in font units.
Point parse_point(const std::string& word, const Where& where);
// N/D or N (N/1), D positive.
std::pair<int, int> parse_fraction(const std::string& word, const Where& where);

}  // namespace hdy::fontc
