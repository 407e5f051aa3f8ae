#pragma once
// The request shown while the terminal is smaller than the text screen: its words wrapped to
// the terminal's width and centred in it, so that it is read whole down to 20x5.
#include <string>
#include <string_view>
#include <vector>

#include "host/terminal/tty.h"

namespace hdy {

// The words of `text` in lines of at most `width` characters; a longer word is cut.
std::vector<std::string> wrap_words(std::string_view text, int width);
// The bytes that draw the request on a cleared terminal of `size`.
std::string enlarge_request(const tty::Size& size);

}  // namespace hdy
