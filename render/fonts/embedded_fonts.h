#pragma once
// The CHR images of MYFONT (the hands) and SMALL (prompts), compiled from their sources under
// data/fonts at build time and embedded in the program.
#include <cstddef>
#include <cstdint>

namespace hdy {

extern const uint8_t myfont_chr[];
extern const size_t myfont_chr_size;
extern const uint8_t small_chr[];
extern const size_t small_chr_size;

}  // namespace hdy
