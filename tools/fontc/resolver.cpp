/*
 * Works out a character's operations on demand, following its references recursively. glyph()
 * looks in done_ first, then finds the definition and has make() build it; strokes of kind `use`
 * lead back into glyph() or part(), possibly in the Resolver of an imported font. The busy sets
 * hold what is under construction, so a reference back into it is an error instead of endless
 * recursion.
 */
#include "tools/fontc/resolver.h"

namespace hdy::fontc {

const std::vector<GlyphOp>* Resolver::glyph(int code, const Where& asked) {
  if (const auto it = done_.find(code); it != done_.end())
    return it->second ? &*it->second : nullptr;
  if (busy_glyphs_.count(code))
    throw SourceError(asked, "character " + code_name(code) + " is built from itself");
  std::optional<std::vector<GlyphOp>> ops;
  if (const GlyphDef* def = definition(code, asked)) {
    busy_glyphs_.insert(code);
    ops = make(code, *def);
    busy_glyphs_.erase(code);
  }
  // A missing character is stored too, so it is warned about once per Resolver. Map entries stay
  // put when others are added, so pointers handed out earlier remain valid.
  const auto& slot = done_[code] = std::move(ops);
  return slot ? &*slot : nullptr;
}

// Call only after glyph() returned operations for the code: that proves every source in the chain
// exists and that the chain ends. A `same` without a width holds -1 and takes its source's.
int Resolver::width(int code) {
  const GlyphDef& def = font_.glyphs.at(code);
  if (def.kind == GlyphKind::mirror || (def.kind == GlyphKind::same && def.width < 0))
    return width(def.source);
  return def.width;
}

const GlyphDef* Resolver::definition(int code, const Where& asked) {
  const auto it = font_.glyphs.find(code);
  if (it != font_.glyphs.end()) return &it->second;
  const std::string what = "character " + code_name(code) + " is not defined";
  if (!options_.allow_missing) throw SourceError(asked, what);
  // The SourceError is not thrown, only used to format the message.
  warnings_.push_back(SourceError(asked, "warning: " + what + " (yet)").what());
  return nullptr;
}

std::optional<std::vector<GlyphOp>> Resolver::make(int code, const GlyphDef& def) {
  switch (def.kind) {
    case GlyphKind::drawn:
      return round_ops(strokes(def.strokes), code);
    // An empty list, not nullopt: a blank character is defined, a missing one is not.
    case GlyphKind::blank:
      return std::vector<GlyphOp>{};
    case GlyphKind::mirror:
      if (const auto* source = glyph(def.source, def.where))
        return reflect(*source, width(def.source), def.where, code);
      return std::nullopt;
    case GlyphKind::same:
      if (const auto* source = glyph(def.source, def.where)) return *source;
      return std::nullopt;
  }
  return std::nullopt;
}

PenOps Resolver::strokes(const std::vector<Stroke>& list) {
  PenOps ops;
  for (const Stroke& s : list) {
    const PenOps more = stroke(s);
    ops.insert(ops.end(), more.begin(), more.end());
  }
  return ops;
}

PenOps Resolver::stroke(const Stroke& s) {
  switch (s.kind) {
    case StrokeKind::path:
      return path_ops(s);
    case StrokeKind::dash:
      return dash_ops(s);
    case StrokeKind::use:
      return use(s);
  }
  return {};
}

PenOps Resolver::use(const Stroke& s) {
  Resolver& from = s.font.empty() ? *this : imported(s.font, s.where);
  PenOps ops;
  if (!s.part.empty())
    ops = from.part(s.part, s.where);
  else if (const auto* g = from.glyph(s.code, s.where))
    ops = pen_ops(*g, s.where);
  apply_steps(ops, s.steps);
  place(ops, s.where);
  return ops;
}

PenOps Resolver::part(const std::string& name, const Where& asked) {
  const auto it = font_.parts.find(name);
  if (it == font_.parts.end()) throw SourceError(asked, "no part named " + name);
  // Parts are not cached but built afresh for each use; erasing the name afterwards lets one glyph
  // use the same part twice.
  if (!busy_parts_.insert(name).second) throw SourceError(asked, "part " + name + " uses itself");
  PenOps ops = strokes(it->second.strokes);
  busy_parts_.erase(name);
  return ops;
}

Resolver& Resolver::imported(const std::string& name, const Where& asked) {
  const auto source = font_.imports.find(name);
  if (source == font_.imports.end()) throw SourceError(asked, "no font imported as " + name);
  // Made at the first reference and kept, so the imported font's finished characters are reused.
  // Its warnings go to the same list.
  auto& resolver = imports_[name];
  if (!resolver) resolver = std::make_unique<Resolver>(*source->second, options_, warnings_);
  return *resolver;
}

}  // namespace hdy::fontc
