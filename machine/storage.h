#pragma once
// The working folder's files as the program sees them: bare DOS names found whatever their
// letter case, read in parts, replaced whole. Each host gives one (the POSIX folder, the
// browser's), and a test may give files held in memory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hdy {

// What a read found: the file's whole length and the bytes asked for.
struct FilePart {
  uint64_t length = 0;
  std::vector<uint8_t> bytes;
};

class Storage {
 public:
  // The regular file called `name` (exact spelling first, then ignoring letter case): its length
  // and at most `limit` of its bytes from `offset` on (fewer at its end). None when no such file
  // exists or it cannot be read; a name with a path separator, or "." or "..", names none.
  virtual std::optional<FilePart> read_file(const std::string& name, uint64_t offset,
                                            size_t limit) = 0;
  // Whether such a file exists and may be read.
  virtual bool can_read(const std::string& name) = 0;
  // Makes the file called `name` (under the spelling it has, whatever its case) hold `bytes`, so
  // that at every moment it is either the old file or the new one whole. False, with the old
  // file kept, when it is read-only, something that is not a file stands in its place, or it
  // cannot be written.
  virtual bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes) = 0;

 protected:
  ~Storage() = default;
};

}  // namespace hdy
