/*
 * Builds the message that asks for a larger terminal. The text is split at spaces, packed greedily
 * into lines no wider than the terminal, cut to its height, and each line is then placed by its
 * own cursor move.
 */
#include "host/terminal/enlarge_request.h"

#include <algorithm>

namespace hdy {

namespace {

std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (size_t start = 0; start < text.size();) {
    // With no further space find gives npos, which min turns into the end of the text.
    const size_t end = std::min(text.find(' ', start), text.size());
    // Spaces in a row give empty words, which are dropped.
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

std::vector<std::string> wrap_words(std::string_view text, int width) {
  const auto room = size_t(std::max(width, 1));
  std::vector<std::string> lines;
  for (const std::string_view word : words_of(text)) {
    // The 1 is the joining space. At width 20, "Handory needs a" takes 15, and " terminal" would
    // make 24, so it starts a new line.
    if (!lines.empty() && lines.back().size() + 1 + word.size() <= room)
      lines.back().append(" ").append(word);
    else
      lines.emplace_back(word.substr(0, room));
  }
  return lines;
}

std::string enlarge_request(const tty::Size& size) {
  const std::string text = "Handory needs a terminal of 80x25 or more; please enlarge this one (" +
                           std::to_string(size.columns) + "x" + std::to_string(size.rows) + ").";
  std::vector<std::string> lines = wrap_words(text, size.columns);
  lines.resize(std::min(lines.size(), size_t(std::max(size.rows, 1))));
  const int top = (size.rows - int(lines.size())) / 2;
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int left = std::max((size.columns - int(lines[i].size())) / 2, 0);
    out += "\x1b[" + std::to_string(top + int(i) + 1) + ";" + std::to_string(left + 1) + "H";
    out += lines[i];
  }
  return out;
}

}  // namespace hdy
