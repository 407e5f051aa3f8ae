/*
 * Moves one picked file from the page into storage and reports the outcome back to the page.
 */
#include "host/web/web_picked_file.h"

#include <vector>

#include "host/web/page_bridge.h"

namespace hdy {

void write_picked_file(Storage& storage, const std::function<std::string()>& name) {
  // An empty `name` counts as -1, so the page is not even asked.
  const int size = name ? hdy_js_picked_size() : -1;
  if (size < 0) return;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  hdy_js_picked_copy(bytes.data(), size);
  const std::string file = name();
  hdy_js_picked_result(file.c_str(), storage.replace_file(file, bytes) ? 1 : 0);
}

}  // namespace hdy
