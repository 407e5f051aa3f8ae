/*
 * Runs the program on a scripted host and sorts its ends into accepted ones and failures. A target
 * that plays a whole session makes a OneInput, gives its host the storage of a MemoryFiles, types
 * the keys and calls run_to_end. That returns a status or -1, or ends in fail, which prints and
 * aborts, so no code after a broken check runs. The last screen is read while OneInput still
 * lives, because its destructor powers the machine off.
 */
#include "fuzz/fuzz_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "machine/machine.h"
#include "shell/handory.h"
#include "shell/program_state.h"
#include "tests/monkey/program_ends.h"
#include "tests/support/config_file.h"
#include "tests/support/memory_storage.h"

namespace hdy::fuzz {

namespace {

// A file that can't be opened gives an empty string, which data_file then reports.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

OneInput::OneInput(Adapter adapter) : host_(adapter) {}

OneInput::~OneInput() {
  power_off();
}

MemoryFiles::MemoryFiles() : files_(std::make_unique<test::MemoryStorage>()) {}

// Defined here because the header only declares MemoryStorage, and unique_ptr needs the whole type
// to delete it.
MemoryFiles::~MemoryFiles() = default;

void MemoryFiles::put(const std::string& name, const std::string& bytes) {
  files_->put(name, bytes);
}

std::string MemoryFiles::bytes(const std::string& name) const {
  const test::MemoryFile* file = files_->file(name);
  if (!file) return {};
  // Only the file's tail is held as bytes: a length of 10 with 4 bytes in end gives six zeros,
  // then those four.
  return std::string(size_t(file->length - file->end.size()), '\0') +
         std::string(file->end.begin(), file->end.end());
}

Storage& MemoryFiles::storage() {
  return *files_;
}

const std::string& data_file(const std::string& name) {
  // Each file is read from disk once per process; map entries don't move, so returned references
  // stay valid as others are added.
  static std::map<std::string, std::string> files;
  auto it = files.find(name);
  if (it == files.end()) {
    it = files.emplace(name, slurp(std::filesystem::path(HANDORY_DATA_DIR) / name)).first;
    require(!it->second.empty(), "the data set's " + name + " is missing: build handory_data");
  }
  return it->second;
}

std::string config_bytes(Adapter adapter, void (*change)(Config&)) {
  Config c = test::preset_config(adapter);
  if (change) change(c);
  return test::config_file_bytes(c);
}

uint32_t input_hash(const uint8_t* data, size_t size) {
  uint32_t hash = 2166136261u;
  // FNV-1a: the unsigned product wraps at 32 bits, and an empty input keeps the starting value.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

Adapter adapter_for(uint32_t hash) {
  static constexpr Adapter adapters[] = {Adapter::vga, Adapter::ega, Adapter::cga, Adapter::mcga,
                                         Adapter::none};
  // An empty input's hash, 2166136261, leaves 1 and picks EGA.
  return adapters[hash % 5];
}

// With HANDORY_FUZZ_TRACE set, each input's end and last screen go to stderr: how far a walk
// got with an input.
void trace_end(const ScriptedHost& host, const std::string& how) {
  if (!std::getenv("HANDORY_FUZZ_TRACE")) return;
  std::fprintf(stderr, "%s at %llu ms, %zu keys left\n", how.c_str(),
               static_cast<unsigned long long>(host.now()), host.keys_left());
  for (const std::string& row : screen_rows(machine_display().text))
    std::fprintf(stderr, "|%s|\n", row.c_str());
}

void FirstReadHost::wait(KeySink& keys, int timeout_ms) {
  // A negative timeout is a wait without limit. The pointer is cleared before the call, so the
  // check runs once, ahead of any key this wait delivers.
  if (timeout_ms < 0 && call_) std::exchange(call_, nullptr)();
  ForwardingHost::wait(keys, timeout_ms);
}

int run_to_end(ScriptedHost& host) {
  return run_to_end(host, host);
}

int run_to_end(ScriptedHost& host, Host& attached) {
  try {
    handory_main(attached);
  } catch (const ProcessEnded& ended) {
    const int status = ended.status;
    trace_end(host, "status " + std::to_string(status));
    const std::string wrong = wrong_end(status, machine_display().text);
    if (!wrong.empty()) fail("the program ended with " + wrong);
    return status;
  } catch (const ScriptError& error) {
    trace_end(host, error.what());
    // Running out of keys is a normal end; any other script error aborts with its own text.
    require(ran_out_of_keys(error), error.what());
    return -1;
  }
}

void require(bool holds, std::string_view message) {
  if (!holds) fail(message);
}

void fail(std::string_view message) {
  // The length is passed along because a string_view need not end in a zero byte.
  std::fprintf(stderr, "fuzz invariant broken: %.*s\n", int(message.size()), message.data());
  std::abort();
}

}  // namespace hdy::fuzz
