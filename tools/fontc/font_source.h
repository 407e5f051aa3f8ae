#pragma once
// What the .hfs sources say, statement by statement, before any reference is resolved.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hdy::fontc {

// A place in a source file, for messages.
struct Where {
  std::string file;
  int line = 0;
};

// A fault in the sources; what() reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Where& where, const std::string& message)
      : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

struct Point {
  int x = 0;
  int y = 0;
};

// One transform of a `use`: at DX,DY / scale N/D,N/D / rotate 90|180|270 / flip.
enum class StepKind { translate, scale, rotate, flip };
struct Step {
  StepKind kind = StepKind::flip;
  int a = 0, b = 0, c = 0, d = 0;  // translate: a,b; scale: a/b across, c/d up; rotate: a quarters
};

enum class StrokeKind { path, dash, use };
struct Stroke {
  StrokeKind kind = StrokeKind::path;
  std::vector<Point> points;  // path, dash
  std::string part;           // use of a part
  int code = -1;              // use of a glyph
  std::string font;           // use ... from FONT; empty for this font
  std::vector<Step> steps;
  Where where;
};

struct Part {
  std::vector<Stroke> strokes;
  Where where;
};

enum class GlyphKind { drawn, blank, mirror, same };
struct GlyphDef {
  GlyphKind kind = GlyphKind::drawn;
  int width = -1;   // -1: the source's width (mirror; same without a width)
  int source = -1;  // mirror, same
  std::vector<Stroke> strokes;
  Where where;
};

// A font-wide value and where it was set.
template <class T>
struct Setting {
  std::optional<T> value;
  Where where;
};

struct Description {
  std::string text;
  Where where;
};

struct FontSource {
  Setting<std::string> name;
  std::vector<Description> descriptions;
  Setting<std::pair<int, int>> range;   // first code, number of characters
  Setting<std::array<int, 3>> metrics;  // top, baseline, bottom
  std::map<std::string, Part> parts;
  std::map<int, GlyphDef> glyphs;
  std::map<std::string, std::unique_ptr<FontSource>> imports;
  Where end;  // just past the last line read, for what is missing altogether
};

// 'A' for a printable code, 144 otherwise; for messages.
std::string code_name(int code);

}  // namespace hdy::fontc
