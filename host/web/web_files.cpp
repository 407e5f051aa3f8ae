/*
 * Keeps the configuration file across visits by copying it between the working folder and the
 * browser's storage. enter_working_folder must run first: it moves into the folder and puts the
 * kept copy there, and keep_changed_files later stores the file when its bytes differ from that
 * copy.
 */
#include "host/web/web_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "host/web/page_bridge.h"
#include "machine/files.h"

namespace hdy {

namespace {

constexpr const char* config_file = "HDY.CFG";
// Far above the configuration's 41 bytes: whatever the program writes there is kept whole.
constexpr size_t kept_limit = 4096;

// What the browser's storage holds, as last read or written.
std::optional<std::vector<uint8_t>> kept_config;

std::optional<std::vector<uint8_t>> kept_bytes(const char* name) {
  const int size = hdy_js_kept_size(name);
  if (size < 0 || size_t(size) > kept_limit) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  hdy_js_kept_copy(name, bytes.data(), size);
  return bytes;
}

}  // namespace

void enter_working_folder() {
  mkdir(working_folder, 0755);
  if (chdir(working_folder) != 0) return;
  kept_config = kept_bytes(config_file);
  if (kept_config) write_working_file(config_file, *kept_config);
}

void keep_changed_files() {
  const auto bytes = read_working_file(config_file, kept_limit);
  // A file that is absent or over the limit leaves the stored copy as it was.
  if (!bytes || bytes == kept_config) return;
  hdy_js_keep(config_file, bytes->data(), int(bytes->size()));
  kept_config = bytes;
}

std::optional<std::vector<uint8_t>> read_working_file(const std::string& name, size_t limit) {
  const auto found = find_file(name);
  if (!found) return std::nullopt;
  std::ifstream in(*found, std::ios::binary);
  std::vector<uint8_t> bytes;
  // Reads at most one byte past the limit, enough to tell: with 4096, a file of 4096 bytes is
  // returned, while a longer one stops at 4097 and is refused.
  for (int c = in.get(); in && bytes.size() <= limit; c = in.get()) bytes.push_back(uint8_t(c));
  if (bytes.size() > limit) return std::nullopt;
  return bytes;
}

bool write_working_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::string spelling = name_for_writing(name);
  if (spelling.empty()) return false;
  std::ofstream out(spelling, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Flushed here so that a failed write shows in the result; the destructor would hide it.
  return bool(out.flush());
}

}  // namespace hdy
