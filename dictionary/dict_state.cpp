#include "dictionary/dict_state.h"

namespace hdy {

DictState dict_state;

}  // namespace hdy
