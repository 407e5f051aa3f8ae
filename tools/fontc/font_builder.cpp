/*
 * Builds the compiled font from the parsed statements. The font-wide fields are taken first, then
 * each code of the range is resolved in turn and appended to the glyph table, while its strokes
 * are stored once and shared by index. Faults are thrown as SourceError with the place of the
 * statement concerned, and the total size is checked last, when all runs are known.
 */
#include "tools/fontc/font_builder.h"

#include "tools/fontc/chr_writer.h"

namespace hdy::fontc {

namespace {

// A missing statement has no place of its own, so the fault is reported at the end of the source.
template <class T>
const T& required(const Setting<T>& setting, const FontSource& source, const char* statement) {
  if (!setting.value)
    throw SourceError(source.end, std::string("the font has no '") + statement + "' statement");
  return *setting.value;
}

// The table loop visits only codes in the range, so without this check a glyph outside it would be
// dropped silently. First 32 and count 96 allow 32 to 127.
void check_codes(const FontSource& source, int first, int count) {
  for (const auto& [code, def] : source.glyphs)
    if (code < first || code >= first + count)
      throw SourceError(def.where, "character " + code_name(code) + " is outside the range " +
                                       std::to_string(first) + ".." +
                                       std::to_string(first + count - 1));
}

void check_descriptions(const FontSource& source) {
  size_t used = 0;
  for (const Description& d : source.descriptions) {
    // The 2 is for the CR LF the writer adds to each line. The fault names the first line that no
    // longer fits.
    used += d.text.size() + 2;
    if (used > max_description_bytes)
      throw SourceError(d.where, "description lines exceed the " +
                                     std::to_string(max_description_bytes) +
                                     " bytes the file header holds");
  }
}

// The character whose stroke run a code uses: itself, or the end of its chain of `same`.
int run_owner(const FontSource& source, int code) {
  // Needs each link to be defined and the chain to end; add() calls this only after the resolver
  // has returned a glyph for the code. If 'C' is the same as 'B' and 'B' the same as 'A', the
  // owner of 'C' is 'A'.
  for (auto it = source.glyphs.find(code); it->second.kind == GlyphKind::same;
       it = source.glyphs.find(code))
    code = it->second.source;
  return code;
}

// Fills the table, giving each owner of strokes one run in order of first use.
class TableBuilder {
 public:
  TableBuilder(const FontSource& source, Resolver& resolver, CompiledFont& font)
      : source_(source), resolver_(resolver), font_(font) {}
  void add(int code);

 private:
  size_t run_of(int owner);
  size_t unused_run();
  const FontSource& source_;
  Resolver& resolver_;
  CompiledFont& font_;
  // Maps an owner's code to the index of its run in font_.runs.
  std::map<int, size_t> runs_;
  // Index of the shared run for unused codes; empty until the first such code.
  std::optional<size_t> unused_;
};

// Appends exactly one glyph on either path, which keeps a glyph's index equal to its code minus
// the first code.
void TableBuilder::add(int code) {
  const auto def = source_.glyphs.find(code);
  if (def == source_.glyphs.end() || !resolver_.glyph(code, def->second.where)) {
    font_.glyphs.push_back({0, unused_run()});
    return;
  }
  // The width is asked for the code itself and the run for its owner, so a `same` glyph can share
  // strokes yet have its own width.
  font_.glyphs.push_back({resolver_.width(code), run_of(run_owner(source_, code))});
}

size_t TableBuilder::run_of(int owner) {
  // The size before the push is the index the new run will get. A known owner keeps its entry and
  // nothing is pushed.
  const auto [it, fresh] = runs_.try_emplace(owner, font_.runs.size());
  if (fresh) font_.runs.push_back(*resolver_.glyph(owner, source_.glyphs.at(owner).where));
  return it->second;
}

// Codes no statement gives (and missing ones) share one run holding a lone pen move.
size_t TableBuilder::unused_run() {
  if (!unused_) {
    unused_ = font_.runs.size();
    font_.runs.push_back({GlyphOp{false, 0, 0}});
  }
  return *unused_;
}

// Runs before the writer, so an oversized font is reported with a source position and not as the
// writer's length_error.
void check_size(const CompiledFont& font, const FontSource& source) {
  const size_t size = font_data_size(font);
  if (size > max_font_data_bytes)
    throw SourceError(source.range.where, "the font data would take " + std::to_string(size) +
                                              " bytes, more than " +
                                              std::to_string(max_font_data_bytes));
}

// The font-wide fields, each required.
CompiledFont header(const FontSource& source) {
  CompiledFont font;
  font.name = required(source.name, source, "font");
  font.first_char = required(source.range, source, "range").first;
  const auto metrics = required(source.metrics, source, "metrics");
  font.top = metrics[0];
  font.baseline = metrics[1];
  font.bottom = metrics[2];
  check_descriptions(source);
  for (const Description& d : source.descriptions) font.descriptions.push_back(d.text);
  return font;
}

}  // namespace

CompiledFont build_font(const FontSource& source, const ResolveOptions& options,
                        std::vector<std::string>& warnings) {
  // Must come first: it throws when the range is missing, and the next line reads the range
  // unchecked.
  CompiledFont font = header(source);
  const auto [first, count] = *source.range.value;
  check_codes(source, first, count);
  Resolver resolver(source, options, warnings);
  TableBuilder table(source, resolver, font);
  for (int code = first; code < first + count; ++code) table.add(code);
  check_size(font, source);
  return font;
}

}  // namespace hdy::fontc
