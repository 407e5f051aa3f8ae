#include "render/render_state.h"

namespace hdy {

RenderState render_state;

}  // namespace hdy
