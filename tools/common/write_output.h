#pragma once
// How the build's tools write what they make.
#include <cstdint>
#include <string>
#include <vector>

namespace hdy::tools {

// Replaces the file atomically (host/common/atomic_file.h), so a failed or killed run never
// leaves half a file or a temporary one.
bool write_output(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace hdy::tools
