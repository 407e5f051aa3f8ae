#pragma once
// The ways the program may end, shared by the monkey test and the fuzz targets: through Exit
// with status 0 on a cleared light grey screen, or through one of the fatal paths with status 1
// and its message on the screen.
#include <exception>
#include <string>

#include "machine/screen.h"
#include "tests/support/screen_text.h"

namespace hdy {

inline constexpr const char* fatal_messages[] = {"Error registering font: MYFONT",
                                                 "Error registering font: SMALL",
                                                 "Can't open dictionary file.",
                                                 "Error loading driver",
                                                 "Graphics error: ",
                                                 "Can't open file hdy.cfg to write."};

inline bool shows_fatal_message(const TextScreen& screen) {
  for (const std::string& row : screen_rows(screen))
    for (const char* message : fatal_messages)
      if (row.find(message) != std::string::npos) return true;
  return false;
}

inline bool shows_exit_screen(const TextScreen& screen) {
  if (screen.cursor_shape != 0x0607) return false;  // the shape found at start
  for (uint16_t cell : screen.cells)
    if (cell != 0x0720) return false;
  return true;
}

// Empty for an end the program defines; otherwise what is wrong with this one.
inline std::string wrong_end(int status, const TextScreen& screen) {
  if (status == 0 && !shows_exit_screen(screen)) return "status 0 without the cleared exit screen";
  if (status == 1 && !shows_fatal_message(screen)) return "status 1 without a fatal message";
  if (status != 0 && status != 1) return "status " + std::to_string(status);
  return {};
}

// Running out of keys ends a scripted run normally; endless polling is a hang.
inline bool ran_out_of_keys(const std::exception& error) {
  return std::string(error.what()).find("no keys left") != std::string::npos;
}

}  // namespace hdy
