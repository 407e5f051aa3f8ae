#include "tests/monkey/config_file_watch.h"

#include <strings.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/config.h"
#include "config/config_record.h"

namespace hdy::monkey {

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// "absent", "folder", or "=" and the file's bytes, whatever the spelling of its name.
std::string config_file_state() {
  std::string state = "absent", names;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
    const std::string name = entry.path().filename().string();
    if (!is_config_file_name(name)) continue;
    if (!names.empty()) return "two spellings: " + names + " and " + name;
    names = name;
    state = entry.is_directory() ? "folder" : std::string("=").append(contents(entry.path()));
  }
  return state;
}

std::string described(const std::string& state) {
  return state[0] == '=' ? "a file of " + std::to_string(state.size() - 1) + " bytes" : state;
}

std::string record_in_memory() {
  const ConfigRecord record = config_to_record(config);
  return "=" + std::string(record.begin(), record.end());
}

}  // namespace

bool is_config_file_name(const std::string& name) {
  return strcasecmp(name.c_str(), "HDY.CFG") == 0;
}

void ConfigFileWatch::start() {
  state_ = config_file_state();
}

std::string ConfigFileWatch::look() {
  const std::string now = config_file_state();
  if (now == state_) return {};
  if (now != record_in_memory())
    return "HDY.CFG is neither the old file nor the saved record: " + described(state_) +
           " became " + described(now);
  state_ = now;
  return {};
}

}  // namespace hdy::monkey
