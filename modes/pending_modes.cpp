#include "modes/modes.h"

namespace hdy {

// The modes are not built yet: each returns to the menu at once.
void letters_mode() {}
void words_mode_single() {}
void words_mode_whole() {}
void textfile_mode() {}
void quiz_mode() {}
void help_screens() {}

}  // namespace hdy
