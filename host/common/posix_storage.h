#pragma once
// The working folder of a POSIX process as the program's storage: the current directory, names
// found whatever their letter case, HDY.CFG and the like replaced atomically.
#include <set>

#include "machine/storage.h"

namespace hdy {

class PosixStorage final : public Storage {
 public:
  std::optional<FilePart> read_file(const std::string& name, uint64_t offset,
                                    size_t limit) override;
  bool can_read(const std::string& name) override;
  bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes) override;

 private:
  void clear_leftovers_once(const std::string& name);
  std::set<std::string> swept_;  // names whose leftover temporary files are gone
};

}  // namespace hdy
