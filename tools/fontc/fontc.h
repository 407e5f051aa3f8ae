#pragma once
// The font compiler as a library: .hfs sources in, a CHR image out.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/fontc/hfs_parser.h"
#include "tools/fontc/resolver.h"

namespace hdy::fontc {

struct SourceText {
  std::string name;  // in messages, and the base of its import paths
  std::string text;
};

struct CompileResult {
  std::vector<uint8_t> image;
  std::vector<std::string> warnings;  // "file:line: warning: ..."
};

// Throws SourceError (a fault in the sources) with "file:line: message".
CompileResult compile_sources(const std::vector<SourceText>& sources, const ResolveOptions& options,
                              const FileReader& read = read_text_file);
// The same, reading the files; an unreadable file is a SourceError at its line 0.
CompileResult compile_files(const std::vector<std::string>& paths, const ResolveOptions& options);

}  // namespace hdy::fontc
