#pragma once
// The page's working folder as the program's storage. The default data set is packed into the
// page at /handory; the configuration lives in the browser's storage, so a Setup saved on one
// visit is there on the next: it is put in the folder at start and kept again each time the
// program replaces it.
#include "host/common/posix_storage.h"

namespace hdy {

inline constexpr const char* working_folder = "/handory";

class WebStorage final : public Storage {
 public:
  // Makes /handory the current folder and puts the kept configuration in it.
  WebStorage();

  std::optional<FilePart> read_file(const std::string& name, uint64_t offset,
                                    size_t limit) override {
    return folder_.read_file(name, offset, limit);
  }
  bool can_read(const std::string& name) override { return folder_.can_read(name); }
  bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes) override;

 private:
  PosixStorage folder_;
};

}  // namespace hdy
