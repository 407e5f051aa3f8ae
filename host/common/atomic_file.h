#pragma once
// Replacing a file so that at every moment, whatever ends the process, it is either the old file
// or the new one whole, and no temporary file outlives the process. Used by the hosts' storage
// for HDY.CFG and by the build's tools for what they make.
#include <cstdint>
#include <string>
#include <vector>

namespace hdy {

// The points a replacement passes, in order, for tests that end the process at each.
enum class ReplaceStep { created, written, flushed, named, renamed };
using ReplaceStepHook = void (*)(ReplaceStep);
// Whether the new file is made without a name where the file system allows it, or always
// under a temporary name, as on a file system without unnamed files (for tests of that way).
enum class TemporaryName { where_needed, always };

// Makes the file at `path` hold `bytes`. A symbolic link is written through: its target is
// replaced in the target's own folder and the link stays. The new file is made without a name
// where the file system allows it, given a name of our own pattern only to be renamed over the
// old one; it keeps the old file's permissions (0644 for a new file). Where the folder may not be
// written but the file may, the file is written in place and read back. SIGINT, SIGTERM and
// SIGHUP wait until the replacement is done. False, with the old file kept, when `path` names a
// link that leads nowhere, something that is not a regular file, a file without write
// permission (read-only for the superuser too), or any step fails.
bool replace_file_atomically(const std::string& path, const std::vector<uint8_t>& bytes,
                             ReplaceStepHook at_step = nullptr,
                             TemporaryName temporary = TemporaryName::where_needed);

// Removes the temporary files that replacements of `path` left behind when their process was
// killed before renaming them (a process that still runs keeps its own).
void remove_leftover_temporaries(const std::string& path);

}  // namespace hdy
