#include "config/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace hdy {

namespace {

constexpr mode_t new_file_mode = 0644;
constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;

// A file without write bits counts as read-only even for the superuser, as DOS's read-only
// attribute did for everyone: the rename alone would replace it.
bool may_replace(const std::string& name, mode_t& mode) {
  struct stat st {};
  if (stat(name.c_str(), &st) != 0) return errno == ENOENT;
  mode = st.st_mode & 07777;
  return S_ISREG(st.st_mode) && (st.st_mode & write_bits) != 0 && access(name.c_str(), W_OK) == 0;
}

bool write_all(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= size_t(n);
  }
  return fsync(fd) == 0;
}

// Gives the new file the old one's permissions and its bytes, and closes it.
bool fill(int fd, mode_t mode, const uint8_t* bytes, size_t size) {
  const bool written = fchmod(fd, mode) == 0 && write_all(fd, bytes, size);
  return close(fd) == 0 && written;
}

}  // namespace

bool replace_file(const std::string& name, const uint8_t* bytes, size_t size) {
  mode_t mode = new_file_mode;
  if (name.empty() || !may_replace(name, mode)) return false;
  std::string temporary = name + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return false;
  if (fill(fd, mode, bytes, size) && std::rename(temporary.c_str(), name.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

}  // namespace hdy
