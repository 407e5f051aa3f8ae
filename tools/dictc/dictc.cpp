/*
 * Reads each source whole and parses it into one shared vector, then builds the image once all
 * have passed.
 */
#include "tools/dictc/dictc.h"

#include <fstream>
#include <sstream>

namespace hdy::dictc {

std::vector<uint8_t> compile_files(const std::vector<std::string>& paths,
                                   const ParseOptions& options) {
  std::vector<DictRecord> records;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets failbit, so an empty file is refused here
    // too.
    if (!(in && text << in.rdbuf())) throw SourceError(path, 0, "cannot read the file");
    parse_dictionary(path, text.str(), options, records);
  }
  return dictionary_image(records);
}

}  // namespace hdy::dictc
