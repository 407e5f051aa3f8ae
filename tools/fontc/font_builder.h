#pragma once
// Turns a whole FontSource into the table of every code and its stroke runs, checking what the
// CHR image will need to hold.
#include <string>
#include <vector>

#include "tools/fontc/compiled_font.h"
#include "tools/fontc/font_source.h"
#include "tools/fontc/resolver.h"

namespace hdy::fontc {

// Throws SourceError at the first fault; warnings are added to `warnings`.
CompiledFont build_font(const FontSource& source, const ResolveOptions& options,
                        std::vector<std::string>& warnings);

}  // namespace hdy::fontc
