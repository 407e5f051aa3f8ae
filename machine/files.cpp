/*
 * Finds regular files in the current folder whatever their letter case, taking bare names only.
 * name_for_writing builds on find_file, so that a write lands on the file already there instead of
 * adding a second spelling.
 */
#include "machine/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace hdy {

namespace {

bool same_ignoring_case(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  // Both must end together, or "HDY" would match "HDY.CFG".
  return i == a.size() && b[i] == '\0';
}

bool is_regular_file(const std::string& name) {
  struct stat st{};
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool is_bare_file_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

std::optional<std::string> find_file(const std::string& name) {
  if (!is_bare_file_name(name)) return std::nullopt;
  // The exact spelling wins over others that differ only in case, and spares the folder scan.
  if (is_regular_file(name)) return name;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("."), closedir);
  if (!dir) return std::nullopt;
  while (const dirent* entry = readdir(dir.get())) {
    if (same_ignoring_case(name, entry->d_name) && is_regular_file(entry->d_name))
      return std::string(entry->d_name);
  }
  return std::nullopt;
}

std::string name_for_writing(const std::string& name) {
  // An empty result marks a refused name.
  if (!is_bare_file_name(name)) return {};
  return find_file(name).value_or(name);
}

}  // namespace hdy
