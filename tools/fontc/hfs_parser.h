#pragma once
// Reads .hfs font sources into a FontSource. The format is described at the top of
// hfs_parser.cpp.
#include <functional>
#include <optional>
#include <string>

#include "tools/fontc/font_source.h"

namespace hdy::fontc {

// Returns a file's text, or nothing when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Reads the file system.
std::optional<std::string> read_text_file(const std::string& path);

// Adds the statements of one source text to `font`; several texts may be added to one font, in
// order. `file` names the text in messages and is the base of `import` paths, which are read
// with `read`. Throws SourceError at the first fault.
void parse_hfs(const std::string& file, const std::string& text, FontSource& font,
               const FileReader& read);

}  // namespace hdy::fontc
