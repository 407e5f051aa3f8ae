#pragma once
// What the fuzz targets share: one working folder for the whole process (files are rewritten for
// each input), the data set the build produced, configuration records, and running the program
// to one of the ends it defines. Anything else aborts, so libFuzzer reports the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/config.h"
#include "host/scripted/scripted_host.h"

namespace hdy::fuzz {

// The process's working folder, made on first use, entered for one input and left after it, so
// that libFuzzer's own files stay where it was started.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
};
void put_file(const std::string& name, const std::string& bytes);
void remove_file(const std::string& name);
std::string read_file(const std::string& name);

// A file of the default data set as the build produced it: LS1D.DCT, LS1S.CHR, HDY.TXT.
const std::string& data_file(const std::string& name);

// HDY.CFG for `adapter`: the defaults with the adapter's presets, then `change` applied.
std::string config_bytes(Adapter adapter, void (*change)(Config&) = nullptr);

// A hash of the input, to pick variations of a run from: each gets its share of inputs.
uint32_t input_hash(const uint8_t* data, size_t size);
// One of the five adapters, picked by a hash.
Adapter adapter_for(uint32_t hash);

// Runs the program until it ends or the script runs out; aborts on any other end.
void run_to_end(ScriptedHost& host);

// Aborts with the message when `holds` is false.
void require(bool holds, const std::string& message);

}  // namespace hdy::fuzz
