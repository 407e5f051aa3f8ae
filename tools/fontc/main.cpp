// fontc: compiles .hfs stroked-font sources into one CHR image.
//   fontc [--allow-missing] -o OUT.CHR SOURCE.hfs...
#include <cstdio>
#include <iostream>

#include "tools/common/write_output.h"
#include "tools/fontc/fontc.h"

namespace {

struct Arguments {
  std::string output;
  std::vector<std::string> sources;
  hdy::fontc::ResolveOptions options;
};

// False when there is no output or no source. Sources keep their command-line order, in which they
// are handed to compile_files; a repeated -o replaces the earlier one.
bool parse_arguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--allow-missing")
      args.options.allow_missing = true;
    else if (arg == "-o" && i + 1 < argc)
      args.output = argv[++i];
    else
      args.sources.push_back(arg);
  }
  return !args.output.empty() && !args.sources.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse_arguments(argc, argv, args)) {
    std::cerr << "usage: fontc [--allow-missing] -o OUT.CHR SOURCE.hfs...\n";
    return 1;
  }
  try {
    const hdy::fontc::CompileResult result = hdy::fontc::compile_files(args.sources, args.options);
    // Warnings are printed before the image is written and leave the exit status alone: 0 is
    // returned only once write_output succeeds. A failed write and an exception both end at the 1
    // below.
    for (const std::string& w : result.warnings) std::cerr << w << "\n";
    if (hdy::tools::write_output(args.output, result.image)) return 0;
    std::cerr << "fontc: cannot write " << args.output << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  }
  return 1;
}
