#pragma once
// The dictionary's program-wide values, one instance, zero at power-on: the loaded set and the
// sign page's font and layout.
#include <cstdint>

#include "dictionary/dictionary.h"
#include "dictionary/sign_page.h"

namespace hdy {

struct DictState {
  DictEntry dict_table[dict_capacity]{};
  int16_t dict_count = 0;
  int16_t support_font = 0;         // the support font's number once installed
  int16_t dict_graphics_error = 0;  // 1 when the last enter_dict_graphics failed
  SignPageBaselines sign_page_baselines{};
};

extern DictState dict_state;

}  // namespace hdy
