#pragma once
// Writing a file of the working folder without ever leaving it half written.
#include <cstddef>
#include <cstdint>
#include <string>

namespace hdy {

// Writes `bytes` to a temporary file beside `name` and renames it over `name`, so the old file
// stays whole unless the new one is complete. False, with nothing changed, when `name` is empty,
// is not a regular file, is read-only, or any step fails.
bool replace_file(const std::string& name, const uint8_t* bytes, size_t size);

}  // namespace hdy
