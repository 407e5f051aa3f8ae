/*
 * Passes the bytes to the atomic replacement and returns its result unchanged.
 */
#include "tools/common/write_output.h"

#include "host/common/atomic_file.h"

namespace hdy::tools {

bool write_output(const std::string& path, const std::vector<uint8_t>& bytes) {
  return replace_file_atomically(path, bytes);
}

}  // namespace hdy::tools
