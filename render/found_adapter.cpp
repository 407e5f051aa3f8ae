/*
 * Repacks the detected adapter's driver and mode as the configuration's type.
 */
#include "render/found_adapter.h"

#include "render/graphics/detected_adapter.h"

namespace hdy {

FoundAdapter found_adapter() {
  return {detected_adapter().driver, detected_adapter().mode};
}

}  // namespace hdy
