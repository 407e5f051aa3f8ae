#pragma once
// Files for the program held in memory, for tests: any length without the bytes (a file is
// zeros up to its last bytes, as a sparse file reads), every read counted, and a file that
// changes after a number of reads.
#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "machine/storage.h"

namespace hdy::test {

// A file of `length` bytes: zeros, then `end` as its last bytes.
struct MemoryFile {
  uint64_t length = 0;
  std::vector<uint8_t> end;
  // A file holding exactly `bytes`.
  static MemoryFile of(const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return {bytes.size(), std::vector<uint8_t>(data, data + bytes.size())};  // copied whole
  }
};

class MemoryStorage final : public Storage {
 public:
  void put(const std::string& name, MemoryFile file) { files_[name] = std::move(file); }
  void put(const std::string& name, const std::string& bytes) { put(name, MemoryFile::of(bytes)); }
  // After `reads` reads of `name` it holds `later`.
  void change_after(const std::string& name, int reads, const std::string& later) {
    changes_[name] = {reads, later};
  }
  const MemoryFile* file(const std::string& name) const {
    const auto it = find(name);
    return it == files_.end() ? nullptr : &it->second;
  }
  int reads_of(const std::string& name) const {
    const auto it = reads_.find(name);
    return it == reads_.end() ? 0 : it->second;
  }
  uint64_t bytes_read() const { return bytes_read_; }

  std::optional<FilePart> read_file(const std::string& name, uint64_t offset,
                                    size_t limit) override {
    const auto it = find(name);
    if (it == files_.end()) return std::nullopt;
    count_read(it->first);
    const MemoryFile& file = files_[it->first];
    FilePart part{file.length, {}};
    const uint64_t stop =
        offset >= file.length ? offset : offset + std::min<uint64_t>(limit, file.length - offset);
    const uint64_t zeros = file.length - file.end.size();  // where `end` begins
    const uint64_t split = std::clamp(zeros, offset, stop);
    part.bytes.assign(size_t(split - offset), 0);
    if (stop > split)
      part.bytes.insert(part.bytes.end(), file.end.begin() + ptrdiff_t(split - zeros),
                        file.end.begin() + ptrdiff_t(stop - zeros));
    bytes_read_ += part.bytes.size();
    return part;
  }
  bool can_read(const std::string& name) override { return find(name) != files_.end(); }
  bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes) override {
    const auto it = find(name);
    files_[it == files_.end() ? name : it->first] = {bytes.size(), bytes};
    return true;
  }

 private:
  struct Change {
    int reads;
    std::string later;
  };
  std::map<std::string, MemoryFile>::const_iterator find(const std::string& name) const {
    return std::find_if(files_.begin(), files_.end(), [&](const auto& entry) {
      return strcasecmp(entry.first.c_str(), name.c_str()) == 0;
    });
  }
  void count_read(const std::string& name) {
    const int reads = ++reads_[name];
    const auto change = changes_.find(name);
    if (change == changes_.end() || reads <= change->second.reads) return;
    files_[name] = MemoryFile::of(change->second.later);
    changes_.erase(change);
  }
  std::map<std::string, MemoryFile> files_;
  std::map<std::string, Change> changes_;
  std::map<std::string, int> reads_;
  uint64_t bytes_read_ = 0;
};

}  // namespace hdy::test
