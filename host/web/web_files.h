#pragma once
// The page's working folder. The default data set is packed into the page at /handory; the
// configuration lives in the browser's storage, so a Setup saved on one visit is there on the
// next: it is put in the folder at start and taken back whenever the program has changed it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hdy {

inline constexpr const char* working_folder = "/handory";

// Makes /handory the current folder and puts the kept configuration in it.
void enter_working_folder();
// Keeps the configuration in the browser's storage if it differs from what is kept.
void keep_changed_files();

// The bytes of the working folder's file `name` (letter case ignored), at most `limit` of
// them; none when there is no such file or it is longer.
std::optional<std::vector<uint8_t>> read_working_file(const std::string& name, size_t limit);
// Writes `bytes` under `name` in the working folder, replacing the file of any spelling;
// false when `name` is not a bare file name or the file cannot be written.
bool write_working_file(const std::string& name, const std::vector<uint8_t>& bytes);

}  // namespace hdy
