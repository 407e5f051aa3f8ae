#pragma once
// A text file of the learner's own for the Textfile entry: the page's file picker hands over
// its bytes and they are written into the working folder under the name the program gives.
#include <functional>
#include <string>

#include "machine/storage.h"

namespace hdy {

// Writes the file the learner picked, if one waits, through `storage` under the name `name`
// gives then, and tells the page how that went. Before the program names it nothing is taken.
void write_picked_file(Storage& storage, const std::function<std::string()>& name);

}  // namespace hdy
