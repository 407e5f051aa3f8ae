#pragma once
// File names as DOS saw them: a bare name in the current directory, letter case ignored.
#include <optional>
#include <string>

namespace hdy {

// The name of an existing file in the current directory matching `name` (exact spelling first,
// then ignoring letter case). A name with a path separator, or "." or "..", matches nothing.
std::optional<std::string> find_file(const std::string& name);

// The spelling to write `name` under: an existing file's, whatever its case, else that of
// anything else bearing the name (a folder in the way), else `name` itself. Empty when `name`
// is not a bare file name.
std::string name_for_writing(const std::string& name);

bool is_bare_file_name(const std::string& name);

}  // namespace hdy
