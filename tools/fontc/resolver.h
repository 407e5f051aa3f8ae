#pragma once
// Resolves references between glyphs and parts (use, mirror, same), with transforms, into the
// final whole-unit operations of each character.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/fontc/compiled_font.h"
#include "tools/fontc/font_source.h"
#include "tools/fontc/glyph_geometry.h"

namespace hdy::fontc {

struct ResolveOptions {
  // A reference to a character no statement defines is a warning, not an error: the referring
  // `use` draws nothing and a `mirror` or `same` target stays undefined. For fonts being drawn.
  bool allow_missing = false;
};

class Resolver {
 public:
  Resolver(const FontSource& font, const ResolveOptions& options,
           std::vector<std::string>& warnings)
      : font_(font), options_(options), warnings_(warnings) {}
  // The operations of a character; nullptr when it is missing and that is allowed.
  const std::vector<GlyphOp>* glyph(int code, const Where& asked);
  // The advance width of a character that glyph() resolved.
  int width(int code);

 private:
  const GlyphDef* definition(int code, const Where& asked);
  std::optional<std::vector<GlyphOp>> make(int code, const GlyphDef& def);
  PenOps strokes(const std::vector<Stroke>& list);
  PenOps stroke(const Stroke& s);
  PenOps use(const Stroke& s);
  PenOps part(const std::string& name, const Where& asked);
  Resolver& imported(const std::string& name, const Where& asked);

  const FontSource& font_;
  ResolveOptions options_;
  std::vector<std::string>& warnings_;
  std::map<int, std::optional<std::vector<GlyphOp>>> done_;  // nullopt: missing
  std::set<int> busy_glyphs_;
  std::set<std::string> busy_parts_;
  std::map<std::string, std::unique_ptr<Resolver>> imports_;
};

}  // namespace hdy::fontc
