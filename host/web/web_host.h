#pragma once
// The browser host: the machine's screens on the page's canvas, keys from the page's keyboard
// events, the bell through Web Audio, HDY.CFG kept in the browser's storage. The program runs
// unchanged: each wait returns to the browser through Asyncify and resumes when woken.
#include "machine/port.h"

namespace hdy {

Host& web_host();

}  // namespace hdy
