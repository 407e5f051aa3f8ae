#pragma once
// Runs the whole program on a scripted host, for tests.
#include <filesystem>
#include <string>

#include "host/scripted/scripted_host.h"

namespace hdy {

// Runs Handory until it ends and returns its exit status. A script that runs out throws
// ScriptError.
int run_handory(ScriptedHost& host);

// A fresh working folder for one test, entered on construction and left (and removed) after.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  const std::filesystem::path& path() const { return dir_; }
  // Writes a file in the folder.
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path previous_, dir_;
};

}  // namespace hdy
