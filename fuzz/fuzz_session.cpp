#include "fuzz/fuzz_session.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "machine/machine.h"
#include "shell/handory.h"
#include "shell/program_state.h"
#include "tests/monkey/program_ends.h"
#include "tests/support/config_file.h"
#include "tests/support/memory_storage.h"
#include "tests/support/run_program.h"

namespace hdy::fuzz {

namespace {

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::filesystem::path launch_folder;

// libFuzzer's paths name files from where it was started; the program works in another folder.
std::string absolute(const std::string& path) {
  return (launch_folder / path).string();
}

std::string with_absolute_path(const std::string& arg) {
  for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="})
    if (arg.rfind(flag, 0) == 0) return flag + absolute(arg.substr(std::strlen(flag)));
  return arg.empty() || arg[0] == '-' ? arg : absolute(arg);
}

}  // namespace

OneInput::OneInput(Adapter adapter) : host_(adapter) {
  static const std::unique_ptr<TempWorkDir> dir = std::make_unique<TempWorkDir>();
  std::filesystem::current_path(dir->path());
}

OneInput::~OneInput() {
  power_off();
  std::filesystem::current_path(launch_folder);
}

MemoryFiles::MemoryFiles() : files_(std::make_unique<test::MemoryStorage>()) {}

MemoryFiles::~MemoryFiles() = default;

void MemoryFiles::put(const std::string& name, const std::string& bytes) {
  files_->put(name, bytes);
}

Storage& MemoryFiles::storage() {
  return *files_;
}

void put_file(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

void put_file_once(const std::string& name, const std::string& bytes) {
  static std::set<std::string> written;
  if (written.insert(name).second) put_file(name, bytes);
}

std::string read_file(const std::string& name) {
  return slurp(name);
}

const std::string& data_file(const std::string& name) {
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
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

Adapter adapter_for(uint32_t hash) {
  static constexpr Adapter adapters[] = {Adapter::vga, Adapter::ega, Adapter::cga, Adapter::mcga,
                                         Adapter::none};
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
    require(wrong.empty(), "the program ended with " + wrong);
    return status;
  } catch (const ScriptError& error) {
    trace_end(host, error.what());
    require(ran_out_of_keys(error), error.what());
    return -1;
  }
}

void require(bool holds, const std::string& message) {
  if (holds) return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", message.c_str());
  std::abort();
}

}  // namespace hdy::fuzz

// Called by libFuzzer before it reads its arguments: every path among them is made absolute, and
// crash inputs go to the launch folder unless a prefix is given.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using hdy::fuzz::launch_folder;
  launch_folder = std::filesystem::current_path();
  // Every input rewrites and opens its files: the working folder goes in memory where the
  // machine has a memory file system and no other place was asked for.
  std::error_code ignored;
  if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm", ignored))
    setenv("TMPDIR", "/dev/shm", 1);
  static std::vector<std::string> args;
  bool has_prefix = false;
  for (int i = 0; i < *argc; ++i) {
    args.push_back(i == 0 ? (*argv)[i] : hdy::fuzz::with_absolute_path((*argv)[i]));
    has_prefix = has_prefix || args.back().rfind("-artifact_prefix=", 0) == 0;
  }
  if (!has_prefix) args.push_back("-artifact_prefix=" + launch_folder.string() + "/");
  static std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  *argc = int(args.size());
  *argv = pointers.data();
  return 0;
}
