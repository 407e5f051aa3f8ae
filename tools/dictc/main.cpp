// dictc: compiles readable dictionary sources into one dictionary file of 176-byte records.
//   dictc [--alphabetical] -o OUT.DCT SOURCE...
#include <iostream>

#include "tools/common/write_output.h"
#include "tools/dictc/dictc.h"

namespace {

struct Arguments {
  std::string output;
  std::vector<std::string> sources;
  hdy::dictc::ParseOptions options;
};

// Switches and sources may come in any order, and a later -o replaces an earlier one. -o counts as
// a switch only when an argument follows it; whatever is not recognised is taken as a source path.
bool parse_arguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--alphabetical")
      args.options.alphabetical = true;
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
    std::cerr << "usage: dictc [--alphabetical] -o OUT.DCT SOURCE...\n";
    return 1;
  }
  try {
    // The image is compiled before write_output is entered, so a fault in a source throws while
    // the existing output is still untouched.
    if (hdy::tools::write_output(args.output,
                                 hdy::dictc::compile_files(args.sources, args.options)))
      return 0;
    std::cerr << "dictc: cannot write " << args.output << "\n";
  } catch (const std::exception& e) {
    // A SourceError already carries its file and line, so no prefix is added.
    std::cerr << e.what() << "\n";
  }
  return 1;
}
