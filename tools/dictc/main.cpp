// dictc: compiles readable dictionary sources into one dictionary file of 176-byte records.
//   dictc [--alphabetical] -o OUT.DCT SOURCE...
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/dictc/dictc.h"

namespace {

struct Arguments {
  std::string output;
  std::vector<std::string> sources;
  hdy::dictc::ParseOptions options;
};

bool parse_arguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--alphabetical") args.options.alphabetical = true;
    else if (arg == "-o" && i + 1 < argc) args.output = argv[++i];
    else args.sources.push_back(arg);
  }
  return !args.output.empty() && !args.sources.empty();
}

// Writes beside the target and renames, so a failed run never leaves half a file.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse_arguments(argc, argv, args)) {
    std::cerr << "usage: dictc [--alphabetical] -o OUT.DCT SOURCE...\n";
    return 1;
  }
  try {
    if (write_file(args.output, hdy::dictc::compile_files(args.sources, args.options))) return 0;
    std::cerr << "dictc: cannot write " << args.output << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
  }
  return 1;
}
