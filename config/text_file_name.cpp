/*
 * Copies the name up to its zero byte or the array's end.
 */
#include <cstring>
#include <string>

#include "config/config.h"

namespace hdy {

std::string text_file_name() {
  return std::string(config.text_file_name,
                     strnlen(config.text_file_name, sizeof config.text_file_name));
}

}  // namespace hdy
