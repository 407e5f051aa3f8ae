#pragma once
// The dictionary compiler as a library: readable sources in, a dictionary file's bytes out.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/dictc/dict_image.h"
#include "tools/dictc/dict_source.h"

namespace hdy::dictc {

// Reads the sources in order as one set; throws SourceError ("file:line: message"), an unreadable
// file at its line 0.
std::vector<uint8_t> compile_files(const std::vector<std::string>& paths,
                                   const ParseOptions& options);

}  // namespace hdy::dictc
