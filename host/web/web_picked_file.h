#pragma once
// A text file of the learner's own for the Textfile entry: the page's file picker hands over
// its bytes and they are written into the working folder under the text file name set in Setup.
#include "machine/storage.h"

namespace hdy {

// Writes the file the learner picked, if one waits, through `storage`, and tells the page how
// that went.
void write_picked_file(Storage& storage);

}  // namespace hdy
