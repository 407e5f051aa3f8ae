#include "host/web/web_storage.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/web/page_bridge.h"

namespace hdy {

namespace {

constexpr const char* config_file = "HDY.CFG";
// Far above the configuration's 41 bytes: whatever the program writes there is kept whole.
constexpr int kept_limit = 4096;

std::optional<std::vector<uint8_t>> kept_bytes(const char* name) {
  const int size = hdy_js_kept_size(name);
  if (size < 0 || size > kept_limit) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  hdy_js_kept_copy(name, bytes.data(), size);
  return bytes;
}

}  // namespace

WebStorage::WebStorage() {
  mkdir(working_folder, 0755);
  if (chdir(working_folder) != 0) return;
  if (const auto kept = kept_bytes(config_file)) folder_.replace_file(config_file, *kept);
}

// The configuration is kept as soon as it is written, whatever spelling the program used.
bool WebStorage::replace_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  if (!folder_.replace_file(name, bytes)) return false;
  if (strcasecmp(name.c_str(), config_file) == 0 && bytes.size() <= size_t(kept_limit))
    hdy_js_keep(config_file, bytes.data(), int(bytes.size()));
  return true;
}

}  // namespace hdy
