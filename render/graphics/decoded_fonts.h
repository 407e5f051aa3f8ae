#pragma once
// Decoded fonts kept by their bytes. The program registers the same built-in images at every
// start and reads the same picture font on every sign page, and tests and fuzz runs start it
// thousands of times in one process: bytes met again take the decoding (or refusal) already
// made.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "render/graphics/chr_font.h"

namespace hdy {

// The checked reader's decoding of the image, or nothing for a refused one.
std::shared_ptr<const ChrFont> decoded_font(const uint8_t* image, size_t size);
// Drops the decoding of bytes that will not be met again (each input of a font fuzzer), so the
// fonts kept are the ones met every time.
void forget_decoded_font(const uint8_t* image, size_t size);

}  // namespace hdy
