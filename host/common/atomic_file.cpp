#include "host/common/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace hdy {

namespace {

constexpr mode_t new_file_mode = 0644;
constexpr mode_t write_bits = S_IWUSR | S_IWGRP | S_IWOTH;

// The file a replacement writes, links followed, and the folder its new file is made in.
struct Target {
  std::string path, folder, base;
  mode_t mode = new_file_mode;
  bool exists = false;
};

Target split(const std::string& path, mode_t mode, bool exists) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  return Target{path, folder, path.substr(slash + 1), mode, exists};
}

std::optional<std::string> link_target(const std::string& path) {
  std::unique_ptr<char, void (*)(void*)> real(realpath(path.c_str(), nullptr), std::free);
  if (!real) return std::nullopt;
  return std::string(real.get());
}

// A link is followed to its end; what is found there must be a regular file.
std::optional<Target> resolve(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return split(path, new_file_mode, false);
    return std::nullopt;
  }
  const std::optional<std::string> real = S_ISLNK(st.st_mode) ? link_target(path) : path;
  if (!real || stat(real->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return split(*real, st.st_mode & 07777, true);
}

// A file without write bits counts as read-only even for the superuser, as DOS's read-only
// attribute did for everyone: the rename alone would replace it.
bool may_write(const Target& target) {
  if (!target.exists) return true;
  return (target.mode & write_bits) != 0 && access(target.path.c_str(), W_OK) == 0;
}

std::string temporary_prefix(const std::string& base) {
  return base + ".hdy-";
}

// Our pattern: the file's name, ".hdy-", the process id, "-" and a count.
std::string temporary_name(const Target& target) {
  static unsigned count = 0;
  return target.folder + "/" + temporary_prefix(target.base) + std::to_string(getpid()) + "-" +
         std::to_string(++count);
}

// Left by this process's earlier life under the same id, or by a process that has ended.
bool is_leftover(const char* name, const std::string& prefix) {
  if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return false;
  const char* digits = name + prefix.size();
  char* end = nullptr;
  const long pid = std::strtol(digits, &end, 10);
  if (end == digits || *end != '-' || pid <= 0 || pid > INT_MAX) return false;
  return pid == getpid() || (kill(pid_t(pid), 0) != 0 && errno == ESRCH);
}

void remove_leftovers(const Target& target) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(target.folder.c_str()), closedir);
  if (!dir) return;
  const std::string prefix = temporary_prefix(target.base);
  while (const dirent* entry = readdir(dir.get()))
    if (is_leftover(entry->d_name, prefix)) unlinkat(dirfd(dir.get()), entry->d_name, 0);
}

// The signals that end a session from outside wait while the file is replaced, so that the
// replacement is finished, never cut, when they end the process.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~EndingSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_{};
};

bool write_all_at(int fd, const std::vector<uint8_t>& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// How an attempt ended: `unavailable` lets another way try, `refused` (the folder may not be
// written) leaves writing in place.
enum class Attempt { done, unavailable, refused, failed };

Attempt after_error(int error) {
  return error == EACCES || error == EPERM ? Attempt::refused : Attempt::failed;
}

struct Replacement {
  const Target& target;
  const std::vector<uint8_t>& bytes;
  ReplaceStepHook hook;

  void reached(ReplaceStep step) const {
    if (hook) hook(step);
  }

  // Permissions, bytes, flush.
  bool fill(int fd) const {
    if (fchmod(fd, target.mode) != 0) return false;
    reached(ReplaceStep::created);
    if (!write_all_at(fd, bytes)) return false;
    reached(ReplaceStep::written);
    if (fsync(fd) != 0) return false;
    reached(ReplaceStep::flushed);
    return true;
  }

  Attempt put_in_place(const std::string& temporary) const {
    if (std::rename(temporary.c_str(), target.path.c_str()) == 0) {
      reached(ReplaceStep::renamed);
      return Attempt::done;
    }
    const int error = errno;
    unlink(temporary.c_str());
    return after_error(error);
  }
};

bool close_after(int fd, bool filled) {
  return close(fd) == 0 && filled;
}

#if defined(O_TMPFILE) && defined(AT_EMPTY_PATH)
// Gives the unnamed file a name: directly where the process may, else through /proc.
bool give_name(int fd, const std::string& name) {
  if (linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// The new file has no name until it is complete, so a kill before then leaves nothing behind.
Attempt through_unnamed_file(const Replacement& r) {
  const int fd = open(r.target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, r.target.mode);
  if (fd < 0) return Attempt::unavailable;
  const bool filled = r.fill(fd);
  const std::string temporary = temporary_name(r.target);
  const bool named = filled && give_name(fd, temporary);
  close(fd);  // flushed already: closing loses nothing
  if (!filled) return Attempt::failed;
  if (!named) return Attempt::unavailable;
  r.reached(ReplaceStep::named);
  return r.put_in_place(temporary);
}
#else
Attempt through_unnamed_file(const Replacement&) {
  return Attempt::unavailable;
}
#endif

// Where files without names can't be made: a named one, removed by the next start if a kill
// leaves it.
Attempt through_named_file(const Replacement& r) {
  const std::string temporary = temporary_name(r.target);
  const int fd = open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, r.target.mode);
  if (fd < 0) return after_error(errno);
  if (!close_after(fd, r.fill(fd))) {
    unlink(temporary.c_str());
    return Attempt::failed;
  }
  r.reached(ReplaceStep::named);
  return r.put_in_place(temporary);
}

bool reads_back(int fd, const std::vector<uint8_t>& bytes) {
  std::vector<uint8_t> back(bytes.size() + 1);
  const ssize_t n = pread(fd, back.data(), back.size(), 0);
  return n == ssize_t(bytes.size()) && std::equal(bytes.begin(), bytes.end(), back.begin());
}

// The folder refused a new file, the file itself may be written: all its bytes, flushed, and
// read back to be sure.
bool write_in_place(const Replacement& r) {
  const int fd = open(r.target.path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = write_all_at(fd, r.bytes) && ftruncate(fd, off_t(r.bytes.size())) == 0 &&
                       fsync(fd) == 0 && reads_back(fd, r.bytes);
  return close_after(fd, written);
}

}  // namespace

bool replace_file_atomically(const std::string& path, const std::vector<uint8_t>& bytes,
                             ReplaceStepHook at_step, TemporaryName temporary) {
  const std::optional<Target> target = resolve(path);
  if (!target || !may_write(*target)) return false;
  const EndingSignalsHeld held;
  remove_leftovers(*target);
  const Replacement replacement{*target, bytes, at_step};
  Attempt attempt =
      temporary == TemporaryName::always ? Attempt::unavailable : through_unnamed_file(replacement);
  if (attempt == Attempt::unavailable) attempt = through_named_file(replacement);
  if (attempt == Attempt::refused && target->exists) return write_in_place(replacement);
  return attempt == Attempt::done;
}

void remove_leftover_temporaries(const std::string& path) {
  if (const std::optional<Target> target = resolve(path)) remove_leftovers(*target);
}

}  // namespace hdy
