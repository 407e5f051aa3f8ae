// The dictionary's program-wide state: the loaded set and the sign page's font.
#include "dictionary/dictionary.h"
#include "dictionary/sign_page.h"

namespace hdy {

DictEntry dict_table[dict_capacity];
int16_t dict_count;
int16_t support_font;
int16_t dict_graphics_error;
SignPageBaselines sign_page_baselines;

void dict_reset() {
  for (DictEntry& entry : dict_table) entry = DictEntry{};
  dict_count = support_font = dict_graphics_error = 0;
  sign_page_baselines = SignPageBaselines{};
}

}  // namespace hdy
