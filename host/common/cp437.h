#pragma once
// Code page 437, the PC's character set, as Unicode: what the terminal shows for each cell
// character and which cell character a typed non-ASCII character stands for.
#include <cstdint>
#include <optional>
#include <string>

namespace hdy {

// The glyph the PC shows for this byte; the control range shows its pictures, 0 a blank.
char32_t cp437_to_unicode(uint8_t c);
// The nearest ASCII character, for a terminal whose locale has nothing else.
char cp437_to_ascii(uint8_t c);
// The byte of code page 437 that shows this character, if there is one.
std::optional<uint8_t> unicode_to_cp437(char32_t c);
void append_utf8(std::string& out, char32_t c);

}  // namespace hdy
