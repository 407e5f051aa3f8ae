/*
 * Turns the text screen into UTF-8 lines: each row is cut after its last visible character, then
 * empty rows are dropped at both ends but kept between lines of text.
 */
#include "host/common/screen_dump.h"

#include <vector>

#include "host/common/cp437.h"

namespace hdy {

namespace {

std::string row_text(const TextScreen& screen, int row) {
  // Character codes 0x00 and 0x20 both count as blank here.
  int length = TextScreen::columns;
  while (length > 0 && (screen.character(length - 1, row) | 0x20) == 0x20) --length;
  std::string line;
  for (int column = 0; column < length; ++column)
    append_utf8(line, cp437_to_unicode(screen.character(column, row)));
  return line;
}

}  // namespace

std::string screen_dump(const TextScreen& screen) {
  std::vector<std::string> lines;
  for (int row = 0; row < TextScreen::rows; ++row) lines.push_back(row_text(screen, row));
  size_t first = 0;
  size_t last = lines.size();
  while (first < last && lines[first].empty()) ++first;
  while (last > first && lines[last - 1].empty()) --last;
  std::string out;
  for (size_t i = first; i < last; ++i) out += lines[i] + "\n";
  return out;
}

}  // namespace hdy
