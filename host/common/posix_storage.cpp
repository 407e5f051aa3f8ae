#include "host/common/posix_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/common/atomic_file.h"
#include "host/common/file_names.h"

namespace hdy {

namespace {

class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Up to `limit` bytes from `offset`, fewer where the file ends or a read fails.
std::vector<uint8_t> read_part(int fd, uint64_t offset, size_t limit) {
  std::vector<uint8_t> bytes(limit);
  size_t got = 0;
  while (got < limit) {
    const ssize_t n = pread(fd, bytes.data() + got, limit - got, off_t(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

// Only the part asked for is read, so the length and last bytes of a huge file come at once.
std::optional<FilePart> PosixStorage::read_file(const std::string& name, uint64_t offset,
                                                size_t limit) {
  clear_leftovers_once(name);
  const std::optional<std::string> found = find_file(name);
  if (!found) return std::nullopt;
  const OpenFile file(*found);
  struct stat st {};
  if (file.fd() < 0 || fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const uint64_t length = uint64_t(st.st_size);
  const size_t wanted = offset >= length ? 0 : size_t(std::min<uint64_t>(limit, length - offset));
  return FilePart{length, read_part(file.fd(), offset, wanted)};
}

bool PosixStorage::can_read(const std::string& name) {
  const std::optional<std::string> found = find_file(name);
  return found && OpenFile(*found).fd() >= 0;
}

bool PosixStorage::replace_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string spelling = name_for_writing(name);
  return !spelling.empty() && replace_file_atomically(spelling, bytes);
}

// A replacement killed before its rename leaves a temporary file: the first look at the name
// in a run removes it.
void PosixStorage::clear_leftovers_once(const std::string& name) {
  if (!swept_.insert(name).second) return;
  const std::string spelling = name_for_writing(name);
  if (!spelling.empty()) remove_leftover_temporaries(spelling);
}

}  // namespace hdy
