#include "dictionary/dictionary.h"

namespace hdy {

// The dictionary is not built yet: nothing is loaded and the menu comes straight back.
void dict_load() {}
void dict_browser() {}

}  // namespace hdy
