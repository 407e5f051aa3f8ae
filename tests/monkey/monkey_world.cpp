/*
 * Makes up the adapter and files of one run, puts them on disk and later tells whether the program
 * altered them. random_world() only describes the files in memory, place() writes them into the
 * current folder, and files_changed() compares that folder with the same World after the run. The
 * configuration file is made here, but its contents are left to ConfigFileWatch, since the program
 * may save it.
 */
#include "tests/monkey/monkey_world.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>

#include "config/config.h"
#include "tests/monkey/config_file_watch.h"
#include "tests/support/config_file.h"

namespace hdy::monkey {

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

template <class T, size_t n>
const T& one_of(Random& random, const T (&choices)[n]) {
  return choices[size_t(between(random, 0, int(n) - 1))];
}

// Damage as files meet it: cut short, bytes overwritten, noise in place of the file, emptied.
std::string damaged(Random& random, std::string bytes, std::string& how) {
  // `how` gathers the words for the world's description, so a failure tells what was done to the
  // file.
  switch (between(random, 0, 3)) {
    case 0:
      // The upper end is the full size, so a cut may also take nothing away.
      bytes.resize(size_t(between(random, 0, int(bytes.size()))));
      how += " cut to " + std::to_string(bytes.size());
      return bytes;
    case 1:
      // The same place may be hit twice, or get the byte it had. An empty input is left alone, as
      // it has no index to draw.
      for (int n = between(random, 1, 16); n > 0 && !bytes.empty(); --n)
        bytes[size_t(between(random, 0, int(bytes.size()) - 1))] = char(between(random, 0, 255));
      how += " with bytes changed";
      return bytes;
    case 2: {
      std::string noise(size_t(between(random, 1, 9000)), '\0');
      for (char& c : noise) c = char(between(random, 0, 255));
      how += " noise of " + std::to_string(noise.size());
      return noise;
    }
    default:
      how += " empty";
      return {};
  }
}

int16_t odd_value(Random& random) {
  static constexpr int16_t values[] = {-32768, -1, 0,  1,  2,  3,  4,   5,   6,   7,    8,    9,
                                       10,     12, 13, 14, 15, 16, 100, 255, 256, 1000, 32767};
  // Four times in five a value from the list, small numbers and the edges of 8 and 16 bits, where
  // range checks tend to go wrong; else anything a 16-bit number holds.
  return happens(random, 0.2) ? int16_t(between(random, -32768, 32767)) : one_of(random, values);
}

void set_name(char* field, size_t size, const std::string& name) {
  // Fills the rest of the field with zeros. A name as long as the field leaves no room for a
  // closing zero: "ABCDEFGH.TXT" takes all 12 characters and "LS1DX" all 5.
  for (size_t i = 0; i < size; ++i) field[i] = i < name.size() ? name[i] : '\0';
}

// A record Setup could have written, for a random adapter, hand and pace.
Config valid_config(Random& random) {
  static constexpr int16_t drivers[][4] = {{1, 0, 3, 3}, {3, 1, 5, 14}, {9, 2, 6, 14}};
  static constexpr uint16_t times[] = {100, 500, 699, 1500, 15000};
  // A row is taken whole, so that the adapter code in its first column keeps the three values that
  // go with it.
  const auto& d = one_of(random, drivers);
  Config c{15,
           1,
           14,
           5,
           d[3],
           0,
           WordsSetting(between(random, 1, 2)),
           "HDY.TXT",
           d[2],
           one_of(random, times),
           AdapterCode(d[0]),
           d[1],
           HandSide(between(random, 0, 1)),
           "LS1D"};
  if (happens(random, 0.3)) c.hand_size = int16_t(between(random, 1, 12));
  if (happens(random, 0.3)) c.text_color = int16_t(between(random, 0, 15));
  if (happens(random, 0.3)) c.bar_background = int16_t(between(random, 0, 7));
  return c;
}

// Values no screen of the program would store.
void make_strange(Random& random, Config& c) {
  const auto strange = [&random](auto& field) {
    // The cast goes to the field's own type, so an enum field can end up with a number that none
    // of its names stands for.
    if (happens(random, 0.25)) field = std::remove_reference_t<decltype(field)>(odd_value(random));
  };
  // std::tie holds references, so the changes reach `c` itself. Each of the 11 fields has its own
  // chance of one in four, which changes between two and three of them on average and now and then
  // none.
  std::apply([&](auto&... field) { (strange(field), ...); },
             std::tie(c.text_color, c.text_background, c.bar_color, c.bar_background, c.hand_color,
                      c.hand_background, c.words_setting, c.hand_size, c.graph_driver, c.graph_mode,
                      c.hand_side));
  if (happens(random, 0.2)) c.display_ms = uint16_t(between(random, 0, 65535));
}

const std::string text_names[] = {"HDY.TXT", "hdy.txt",  "OTHER.TXT", "ABCDEFGH.TXT",
                                  "HDY.CFG", "LS1D.DCT", "LS1S.CHR",  ".",
                                  "..",      "",         "A/B",       "NOFILE"};
const std::string set_names[] = {"LS1D", "ls1d", "LS1", "LS", "", "LS1DX", "ZZZZ"};

std::string config_bytes(Random& random, std::string& how) {
  Config c = valid_config(random);
  if (happens(random, 0.5)) make_strange(random, c), how += " strange values";
  if (happens(random, 0.3)) set_name(c.text_file_name, 12, one_of(random, text_names));
  if (happens(random, 0.15)) set_name(c.dict_set, 5, one_of(random, set_names));
  std::string bytes = test::config_file_bytes(c);
  // Repeats up to 41 bytes of the record's start behind it, giving a file longer than one record.
  if (happens(random, 0.1)) bytes += bytes.substr(0, size_t(between(random, 0, 41)));
  // Damage comes last and works on the finished bytes, so it can strike a valid record as well as
  // a strange one.
  return happens(random, 0.15) ? damaged(random, bytes, how) : bytes;
}

void add_config(Random& random, World& world) {
  std::string how = "HDY.CFG";
  // One draw settles the kind: 1 to 12 missing, 13 to 16 a folder, 17 to 22 read-only, and the
  // other 78 in a hundred a plain file.
  const int pick = between(random, 1, 100);
  if (pick <= 12) return void(world.description += "HDY.CFG missing; ");
  PlacedFile file;
  if (pick <= 16) {
    file.kind = PlacedFile::folder, how += " a folder";
  } else {
    file.bytes = config_bytes(random, how);
    if (pick <= 22) file.kind = PlacedFile::read_only_file, how += " read-only";
  }
  // The key is the name on disk, in lower case one time in ten; is_config_file_name() accepts both
  // spellings.
  world.files[happens(random, 0.1) ? "hdy.cfg" : "HDY.CFG"] = file;
  world.description += how + "; ";
}

// Mostly whole, else damaged, missing or a folder; sometimes under a lower-case name.
void add_data_file(Random& random, World& world, const std::string& name, const std::string& bytes,
                   double whole) {
  std::string how = name;
  PlacedFile file{PlacedFile::file, bytes};
  // Each chance applies to what the ones before left over. With `whole` at 0.75, 5 in a hundred
  // are missing, 2 are folders and 18 are damaged.
  if (happens(random, whole)) {
    how += " whole";
  } else if (happens(random, 0.2)) {
    return void(world.description += name + " missing; ");
  } else if (happens(random, 0.1)) {
    file.kind = PlacedFile::folder, how += " a folder";
  } else {
    file.bytes = damaged(random, bytes, how);
  }
  std::string placed = name;
  // Changes the name on disk, while the description keeps the upper-case one.
  if (happens(random, 0.1))
    for (char& c : placed) c = char(std::tolower(static_cast<unsigned char>(c)));
  world.files[placed] = file;
  world.description += how + "; ";
}

}  // namespace

const DataSet& data_set() {
  // Read once, at the first call, and shared by every world after it. If a file is missing, the
  // exception leaves the set unmade and the next call tries again.
  static const DataSet set = [] {
    const fs::path data = fs::path(HANDORY_BINARY_DIR) / "data";
    for (const char* name : {"LS1D.DCT", "LS1S.CHR", "HDY.TXT"})
      if (!fs::exists(data / name))
        throw std::runtime_error((data / name).string() + " is missing: build handory_data");
    return DataSet{slurp(data / "LS1D.DCT"), slurp(data / "LS1S.CHR"), slurp(data / "HDY.TXT")};
  }();
  return set;
}

World random_world(Random& random) {
  static constexpr Adapter adapters[] = {Adapter::vga, Adapter::ega, Adapter::mcga, Adapter::cga,
                                         Adapter::none};
  static constexpr const char* adapter_names[] = {"vga", "ega", "mcga", "cga", "none"};
  World world;
  // One index serves both arrays, so their orders must agree.
  const int a = between(random, 0, 4);
  world.adapter = adapters[a];
  world.description = std::string(adapter_names[a]) + "; ";
  // The order of these calls is part of what a seed means: the keys of the run come from the same
  // generator, so a draw added or moved here changes the rest of the walk.
  add_config(random, world);
  add_data_file(random, world, "LS1D.DCT", data_set().dictionary, 0.85);
  add_data_file(random, world, "LS1S.CHR", data_set().support_font, 0.75);
  add_data_file(random, world, "HDY.TXT", data_set().text, 0.75);
  if (happens(random, 0.2)) add_data_file(random, world, "OTHER.TXT", "Other text.\r\n", 0.5);
  return world;
}

// Deletes everything in the current folder first, so the caller must already be in a scratch
// folder. Nothing of the previous run's files is left over for the next.
void place(const World& world) {
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
    // Gives the owner's rights back before removal, as a read-only entry from the last world may
    // otherwise refuse to go.
    fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(entry.path());
  }
  for (const auto& [name, file] : world.files) {
    if (file.kind == PlacedFile::folder) {
      fs::create_directory(name);
      continue;
    }
    // The unnamed stream closes at the end of this statement, so the bytes are written before the
    // file is made read-only below; the other way round it could not be opened for writing.
    std::ofstream(name, std::ios::binary) << file.bytes;
    if (file.kind == PlacedFile::read_only_file)
      fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
}

// Gives the first difference found, or an empty string. The first loop finds files that are new or
// changed, the second those that are gone. Names are compared exactly, so a file placed as
// "ls1d.dct" has to keep that spelling.
std::string files_changed(const World& world) {
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path())) {
    const std::string name = entry.path().filename().string();
    if (is_config_file_name(name)) continue;  // HDY.CFG has its own watch
    const auto placed = world.files.find(name);
    if (placed == world.files.end()) return "a file appeared: " + name;
    // A placed folder is checked by its name alone, as it has no bytes to compare.
    if (placed->second.kind != PlacedFile::folder && slurp(entry.path()) != placed->second.bytes)
      return name + " changed";
  }
  // The configuration file is not skipped here: if the world had one, something must still answer
  // to the name it was placed under.
  for (const auto& [name, file] : world.files)
    if (!fs::exists(name)) return name + " disappeared";
  return {};
}

}  // namespace hdy::monkey
