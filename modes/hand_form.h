#pragma once
// Which hand a sign shows: in MYFONT the upper-case letters are the right hand, the lower-case
// letters the mirrored left hand; every other code is the same for both.

namespace hdy {

bool is_ascii_letter(int c);
char to_ascii_upper(char c);
// The character as drawn for the configured hand (any code but right draws the left hand).
char hand_form(char c);

}  // namespace hdy
