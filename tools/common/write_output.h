#pragma once
// How the build's tools write what they make.
#include <cstdint>
#include <string>
#include <vector>

namespace hdy::tools {

// Writes beside the target and renames, so a failed run never leaves half a file.
bool write_output(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace hdy::tools
