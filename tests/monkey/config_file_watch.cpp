/*
 * Boils down what stands under the configuration's name in the current folder to one string, and
 * compares that with the string expected. start() takes the state it finds as the expected one, a
 * successful save replaces it with the bytes written, and look() reads the folder afresh each
 * time. start() must come before the first look(), as an expected string still empty matches no
 * state.
 */
#include "tests/monkey/config_file_watch.h"

#include <strings.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hdy::monkey {

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // An empty file inserts no characters, which sets the fail bit of `out`, but str() still gives
  // the empty string.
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
    // The "=" keeps a file holding the text "folder" apart from a real folder.
    state = entry.is_directory() ? "folder" : std::string("=").append(contents(entry.path()));
  }
  return state;
}

// Shown whole, so that a failure tells how the files differ.
std::string described(const std::string& state) {
  if (state[0] != '=') return state;
  std::string text = "a file of " + std::to_string(state.size() - 1) + " bytes:";
  char pair[4];
  // Index 0 is the "=" mark, so bytes 1 to 128 are printed, while the count above covers the whole
  // file.
  for (size_t i = 1; i < state.size() && i <= 128; ++i) {
    std::snprintf(pair, sizeof pair, " %02X", static_cast<unsigned char>(state[i]));
    text += pair;
  }
  return text;
}

std::string differs(const std::string& expected, const std::string& found) {
  if (found == expected) return {};
  return "HDY.CFG is neither the old file nor the saved record: expected " + described(expected) +
         ", found " + described(found);
}

}  // namespace

bool is_config_file_name(const std::string& name) {
  return strcasecmp(name.c_str(), "HDY.CFG") == 0;
}

void ConfigFileWatch::start() {
  expected_ = config_file_state();
}

std::string ConfigFileWatch::look() const {
  return differs(expected_, config_file_state());
}

std::string ConfigFileWatch::after_save(bool saved, const std::vector<uint8_t>& bytes) {
  // Built in the form config_file_state() gives, so that the two strings compare directly.
  if (saved) expected_.assign(1, '=').append(bytes.begin(), bytes.end());
  return look();
}

bool SaveWatchingStorage::replace_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  const bool saved = inner_.replace_file(name, bytes);
  if (!is_config_file_name(name)) return saved;
  const std::string broken = watch_.after_save(saved, bytes);
  if (!broken.empty()) throw InvariantBroken(broken);
  return saved;
}

}  // namespace hdy::monkey
