#pragma once
// Watches HDY.CFG through a run: it must be the file as it was before the run (absent when it
// was absent) until a save, and after each save the record that save wrote (or, when the save
// failed, still what it was). Looked at after every save and at every key read.
#include <stdexcept>
#include <string>

#include "machine/storage.h"

namespace hdy::monkey {

// Thrown out of the program's run when an invariant fails.
struct InvariantBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool is_config_file_name(const std::string& name);

class ConfigFileWatch {
 public:
  // Takes the file as it is now as the old one.
  void start();
  // Empty while the rule holds, else what broke it, showing both files.
  std::string look() const;
  // After a save that wrote `bytes` (`saved`) or failed: empty while the rule holds.
  std::string after_save(bool saved, const std::vector<uint8_t>& bytes);

 private:
  std::string expected_;
};

// The program's storage with every save of HDY.CFG checked as it returns; a broken rule is
// thrown as InvariantBroken.
class SaveWatchingStorage final : public Storage {
 public:
  SaveWatchingStorage(Storage& inner, ConfigFileWatch& watch) : inner_(inner), watch_(watch) {}
  std::optional<FilePart> read_file(const std::string& name, uint64_t offset,
                                    size_t limit) override {
    return inner_.read_file(name, offset, limit);
  }
  bool can_read(const std::string& name) override { return inner_.can_read(name); }
  bool replace_file(const std::string& name, const std::vector<uint8_t>& bytes) override;

 private:
  Storage& inner_;
  ConfigFileWatch& watch_;
};

}  // namespace hdy::monkey
