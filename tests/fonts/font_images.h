#pragma once
// The fonts embedded in the program, decoded by the machine's CHR reader, for the tests.
#include "render/graphics/chr_font.h"

namespace hdy::test {

const ChrFont& myfont();
const ChrFont& small_font();

}  // namespace hdy::test
