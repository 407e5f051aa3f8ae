#pragma once
// The world of one monkey run: the adapter the host reports, a configuration that is often out of
// range or damaged (or missing), and the data files whole, damaged, missing or in the way.
#include <map>
#include <string>

#include "machine/screen.h"
#include "tests/monkey/monkey_keys.h"

namespace hdy::monkey {

struct PlacedFile {
  enum Kind { file, read_only_file, folder } kind = file;
  std::string bytes;
};

struct World {
  Adapter adapter = Adapter::vga;
  std::map<std::string, PlacedFile> files;  // by name as written
  std::string description;                  // how it was made, for failure messages
};

// The data set the build produced: LS1D.DCT, LS1S.CHR, HDY.TXT.
struct DataSet {
  std::string dictionary, support_font, text;
};
const DataSet& data_set();

World random_world(Random& random);
// Empties the current folder and puts the world's files in it.
void place(const World& world);
// Empty when every file but HDY.CFG is as placed and nothing else is there (HDY.CFG aside).
std::string files_changed(const World& world);

}  // namespace hdy::monkey
