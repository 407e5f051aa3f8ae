#pragma once
// Watches HDY.CFG through a run: at every look it must be the file as it was before the run
// (absent when it was absent) or, after a save, the 41-byte record in memory at that moment.
#include <string>

namespace hdy::monkey {

bool is_config_file_name(const std::string& name);

class ConfigFileWatch {
 public:
  // Takes the file as it is now as the old one.
  void start();
  // Empty while the rule holds; a new record is accepted only while the configuration in memory
  // still matches it, which holds at the first key read after Setup's save.
  std::string look();

 private:
  std::string state_;
};

}  // namespace hdy::monkey
