#include "host/common/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace hdy {

namespace {

bool same_ignoring_case(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return i == a.size() && b[i] == '\0';
}

bool is_regular_file(const std::string& name) {
  struct stat st {};
  return stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const std::string& name) {
  struct stat st {};
  return lstat(name.c_str(), &st) == 0;
}

// `name` if `wanted` accepts it, else the first entry of the current directory that matches it
// ignoring case and that `wanted` accepts.
std::optional<std::string> find_entry(const std::string& name, bool (*wanted)(const std::string&)) {
  if (wanted(name)) return name;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("."), closedir);
  if (!dir) return std::nullopt;
  while (const dirent* entry = readdir(dir.get())) {
    if (same_ignoring_case(name, entry->d_name) && wanted(entry->d_name))
      return std::string(entry->d_name);
  }
  return std::nullopt;
}

}  // namespace

bool is_bare_file_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\:") == std::string::npos;
}

std::optional<std::string> find_file(const std::string& name) {
  if (!is_bare_file_name(name)) return std::nullopt;
  return find_entry(name, is_regular_file);
}

// DOS saw one name whatever its case: something else under another spelling (a folder, say) is
// in the writer's way as much as under the same spelling, and is not written beside.
std::string name_for_writing(const std::string& name) {
  if (!is_bare_file_name(name)) return {};
  if (const auto file = find_file(name)) return *file;
  return find_entry(name, exists).value_or(name);
}

}  // namespace hdy
