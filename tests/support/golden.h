#pragma once
// Golden files: an expected text kept in a file beside the test that checks it (in golden/ of the
// test's folder), compared with what the program made. With HANDORY_UPDATE_GOLDEN=1 the test
// writes what the program made into the file instead, for a change of the expected text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <source_location>
#include <sstream>
#include <string>

namespace hdy::test {

inline std::filesystem::path golden_path(const std::string& name, const std::source_location& at) {
  return std::filesystem::path(at.file_name()).parent_path() / "golden" / name;
}

inline bool updating_golden() {
  const char* update = std::getenv("HANDORY_UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

// The first line where the two texts differ, both ways, for the failure message.
inline std::string first_difference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected), a(actual);
  std::string el, al;
  for (int line = 1;; ++line) {
    const bool more_e = bool(std::getline(e, el)), more_a = bool(std::getline(a, al));
    if (!more_e && !more_a) return "the texts differ only in their last line's end";
    if (el != al || more_e != more_a)
      return "line " + std::to_string(line) + ":\n  golden: " + (more_e ? el : "(none)") +
             "\n  made:   " + (more_a ? al : "(none)");
  }
}

inline std::optional<std::string> read_golden(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void expect_golden(const std::string& name, const std::string& actual,
                          const std::source_location at = std::source_location::current()) {
  const std::filesystem::path path = golden_path(name, at);
  if (updating_golden()) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  const std::optional<std::string> expected = read_golden(path);
  if (!expected)
    ADD_FAILURE_AT(at.file_name(), int(at.line()))
        << path << " is missing; HANDORY_UPDATE_GOLDEN=1 writes it";
  else if (*expected != actual)
    ADD_FAILURE_AT(at.file_name(), int(at.line()))
        << path << " differs from what the program made, at " << first_difference(*expected, actual)
        << "\n(HANDORY_UPDATE_GOLDEN=1 rewrites it)";
}

}  // namespace hdy::test
