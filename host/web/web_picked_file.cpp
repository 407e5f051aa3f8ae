#include "host/web/web_picked_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "config/config.h"
#include "host/web/page_bridge.h"

namespace hdy {

namespace {

// The one place a host reads the program's state: the file goes where Textfile will look for
// it, under the name in the configuration as it is now (saved or not), as Textfile reads it.
std::string configured_text_file_name() {
  const char* name = config.text_file_name;
  return std::string(name, strnlen(name, sizeof config.text_file_name));
}

}  // namespace

void write_picked_file(Storage& storage) {
  const int size = hdy_js_picked_size();
  if (size < 0) return;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  hdy_js_picked_copy(bytes.data(), size);
  const std::string name = configured_text_file_name();
  hdy_js_picked_result(name.c_str(), storage.replace_file(name, bytes) ? 1 : 0);
}

}  // namespace hdy
