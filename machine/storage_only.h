#pragma once
// Included ahead of every file of the program and the machine (the build passes it with
// -include). Their files are reached only through the host's storage (machine/storage.h): that
// is what lets the browser keep HDY.CFG without watching the folder, and a test give the program
// files in memory or faults at will. So a direct call of the C or POSIX file operations does not
// compile (remove() stays allowed: its name is also the algorithm std::remove). The standard
// headers that declare or use these names come first, so that they still compile.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#pragma GCC poison fopen freopen open openat creat rename renameat unlink unlinkat
