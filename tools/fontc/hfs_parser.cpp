// The .hfs stroked-font source format.
//
// Plain text, one statement a line; `#` starts a comment, blank lines are ignored. Coordinates are
// integers in font units: x to the right from the character's origin, y up from the baseline.
// Several files may make one font; they are read in order and every reference (use, mirror,
// same) is resolved after all of them are read, so a statement may name a glyph drawn later.
//
// Font-wide (a repeated statement must repeat the same value):
//   font SANS                      four-letter font name
//   description TEXT               one CR LF line of the file header; the rest of the line as it
//                                  stands, comments included (repeatable)
//   range FIRST COUNT              first code and number of characters
//   metrics TOP BASELINE BOTTOM    top of capitals, baseline, bottom of descenders
//   import NAME FILE...            another font's sources, for `use ... from NAME`; paths are
//                                  relative to the importing file
// Groups of strokes, each running until the next part, glyph or other non-stroke statement:
//   part NAME                      a named group for `use`
//   glyph CODE width W             a character drawn by the stroke statements that follow
// Strokes:
//   path X,Y X,Y ...               pen move to the first point, lines through the rest
//   dash X,Y X,Y ...               the same polyline drawn as dashes of about 3 units with gaps
//                                  of about 2, evened out so that each polyline begins and ends
//                                  with a whole dash
//   use NAME|CODE [STEP...]        the strokes of a part or of another glyph, with the steps
//                                  applied in the order written: at DX,DY | scale N/D[,N/D] |
//                                  rotate 90|180|270 (counter-clockwise about the origin) |
//                                  flip (x -> -x) | from NAME (a font given by `import`)
// Characters without strokes of their own:
//   blank CODE width W             no strokes (a lone end operation)
//   mirror CODES of CODES          each target is its source reflected within the source's
//                                  advance width (x -> width - x), with the same width
//   same CODE as CODE [width W]    shares the source's stroke data (one run in the image); the
//                                  width defaults to the source's
// CODE is a quoted character ('A', '\'', '#') or a number (65, 0x41); CODES is a code or a range
// 'a'-'z'. A code of the range that no statement gives has width 0 and a lone pen move to the
// origin, one run shared by all such codes. After all transforms every coordinate must lie in
// -64..63.
#include "tools/fontc/hfs_parser.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/fontc/hfs_tokens.h"

namespace hdy::fontc {

namespace {

using Words = std::vector<std::string>;
constexpr int max_import_depth = 8;

bool is_identifier(const std::string& word) {
  if (word.empty() || !(std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '_'))
    return false;
  for (const char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// Where the text of a description statement begins, or 0 for any other line. Its text is taken
// as it stands, before the line is split, so that it may hold quotes and '#'.
size_t description_text(const std::string& line) {
  const std::string keyword = "description";
  const size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos || line.compare(start, keyword.size(), keyword) != 0) return 0;
  const size_t rest = start + keyword.size();
  if (rest < line.size() && !std::isspace(static_cast<unsigned char>(line[rest]))) return 0;
  return rest;
}

Step scale_step(const std::string& value, const Where& where) {
  const size_t comma = value.find(',');
  const auto across = parse_fraction(value.substr(0, comma), where);
  const auto up =
      comma == std::string::npos ? across : parse_fraction(value.substr(comma + 1), where);
  return {StepKind::scale, across.first, across.second, up.first, up.second};
}

// `at`, `scale` or `rotate` with its value.
Step valued_step(const std::string& key, const std::string& value, const Where& where) {
  if (key == "at") {
    const Point p = parse_point(value, where);
    return {StepKind::translate, p.x, p.y};
  }
  if (key == "scale") return scale_step(value, where);
  if (key != "rotate") throw SourceError(where, "unknown step '" + key + " " + value + "'");
  const int degrees = parse_int(value, 90, 270, where, "rotation");
  if (degrees % 90) throw SourceError(where, "rotate takes 90, 180 or 270");
  return {StepKind::rotate, degrees / 90};
}

std::string where_text(const Where& w) {
  return w.file + ":" + std::to_string(w.line);
}

class Parser {
 public:
  Parser(FontSource& font, const FileReader& read, int depth)
      : font_(font), read_(read), depth_(depth) {}
  void file(const std::string& name, const std::string& text);

 private:
  using Handler = void (Parser::*)(const Words&);
  void line(const std::string& text);
  void description(std::string rest);
  void font_name(const Words& w);
  void range(const Words& w);
  void metrics(const Words& w);
  void import(const Words& w);
  void part(const Words& w);
  void glyph(const Words& w);
  void blank(const Words& w);
  void mirror(const Words& w);
  void same(const Words& w);
  void path(const Words& w);
  void dash(const Words& w);
  void use(const Words& w);
  size_t step(const Words& w, size_t i, Stroke& stroke);
  void expect(const Words& w, size_t count, const char* form);
  std::vector<Point> points(const Words& w, size_t least);
  std::vector<Stroke>& group();
  void define(int code, GlyphDef def);
  template <class T>
  void set_once(Setting<T>& setting, const T& value, const char* what);

  FontSource& font_;
  const FileReader& read_;
  int depth_;
  Where where_;
  std::vector<Stroke>* group_ = nullptr;  // where stroke statements go
};

void Parser::file(const std::string& name, const std::string& text) {
  where_ = {name, 0};
  group_ = nullptr;
  std::istringstream in(text);
  for (std::string text_line; std::getline(in, text_line);) {
    ++where_.line;
    line(text_line);
  }
  font_.end = {name, where_.line + 1};
  group_ = nullptr;
}

void Parser::line(const std::string& text) {
  static const std::map<std::string, Handler> handlers = {
      {"font", &Parser::font_name}, {"range", &Parser::range},   {"metrics", &Parser::metrics},
      {"import", &Parser::import},  {"part", &Parser::part},     {"glyph", &Parser::glyph},
      {"blank", &Parser::blank},    {"mirror", &Parser::mirror}, {"same", &Parser::same},
      {"path", &Parser::path},      {"dash", &Parser::dash},     {"use", &Parser::use}};
  if (const size_t rest = description_text(text)) return description(text.substr(rest));
  const Words words = split_statement(text, where_);
  if (words.empty()) return;
  const auto handler = handlers.find(words[0]);
  if (handler == handlers.end()) throw SourceError(where_, "unknown statement '" + words[0] + "'");
  (this->*handler->second)(words);
}

void Parser::description(std::string rest) {
  rest.erase(0, rest.find_first_not_of(" \t"));
  rest.erase(rest.find_last_not_of(" \t\r") + 1);
  for (const char c : rest)
    if (c < ' ' || c > '~') throw SourceError(where_, "description must be printable ASCII");
  font_.descriptions.push_back({rest, where_});
  group_ = nullptr;
}

void Parser::font_name(const Words& w) {
  expect(w, 2, "font NAME");
  for (const char c : w[1])
    if (c <= ' ' || c > '~') throw SourceError(where_, "font name must be printable ASCII");
  if (w[1].size() != 4) throw SourceError(where_, "font name must have four letters");
  set_once(font_.name, w[1], "font name");
}

void Parser::range(const Words& w) {
  expect(w, 3, "range FIRST COUNT");
  const int first = parse_int(w[1], 0, 255, where_, "first code");
  const int count = parse_int(w[2], 1, 256 - first, where_, "character count");
  set_once(font_.range, std::pair{first, count}, "range");
}

void Parser::metrics(const Words& w) {
  expect(w, 4, "metrics TOP BASELINE BOTTOM");
  std::array<int, 3> m{};
  for (size_t i = 0; i < 3; ++i) m[i] = parse_int(w[i + 1], -128, 127, where_, "metric");
  set_once(font_.metrics, m, "metrics");
}

void Parser::import(const Words& w) {
  if (w.size() < 3 || !is_identifier(w[1])) expect(w, 0, "import NAME FILE...");
  if (font_.imports.count(w[1])) throw SourceError(where_, "font " + w[1] + " imported twice");
  if (depth_ >= max_import_depth) throw SourceError(where_, "imports nest too deeply");
  auto imported = std::make_unique<FontSource>();
  const std::filesystem::path base = std::filesystem::path(where_.file).parent_path();
  for (size_t i = 2; i < w.size(); ++i) {
    const std::string path = (base / w[i]).string();
    const std::optional<std::string> text = read_(path);
    if (!text) throw SourceError(where_, "cannot read " + path);
    Parser(*imported, read_, depth_ + 1).file(path, *text);
  }
  font_.imports[w[1]] = std::move(imported);
  group_ = nullptr;
}

void Parser::part(const Words& w) {
  if (w.size() != 2 || !is_identifier(w[1])) expect(w, 0, "part NAME");
  const auto [it, fresh] = font_.parts.try_emplace(w[1], Part{{}, where_});
  if (!fresh)
    throw SourceError(where_,
                      "part " + w[1] + " already defined at " + where_text(it->second.where));
  group_ = &it->second.strokes;
}

void Parser::glyph(const Words& w) {
  expect(w, 4, "glyph CODE width W");
  if (w[2] != "width") expect(w, 0, "glyph CODE width W");
  const int code = parse_code(w[1], where_);
  define(code, {GlyphKind::drawn, parse_int(w[3], 0, 255, where_, "width"), -1, {}, where_});
  group_ = &font_.glyphs[code].strokes;
}

void Parser::blank(const Words& w) {
  expect(w, 4, "blank CODE width W");
  if (w[2] != "width") expect(w, 0, "blank CODE width W");
  define(parse_code(w[1], where_),
         {GlyphKind::blank, parse_int(w[3], 0, 255, where_, "width"), -1, {}, where_});
}

void Parser::mirror(const Words& w) {
  expect(w, 4, "mirror CODES of CODES");
  if (w[2] != "of") expect(w, 0, "mirror CODES of CODES");
  const auto [first, last] = parse_code_range(w[1], where_);
  const auto [source, source_last] = parse_code_range(w[3], where_);
  if (last - first != source_last - source)
    throw SourceError(where_, "mirror ranges differ in length");
  for (int i = 0; i <= last - first; ++i)
    define(first + i, {GlyphKind::mirror, -1, source + i, {}, where_});
}

void Parser::same(const Words& w) {
  const char* form = "same CODE as CODE [width W]";
  if (w.size() != 4 && w.size() != 6) expect(w, 0, form);
  if (w[2] != "as" || (w.size() == 6 && w[4] != "width")) expect(w, 0, form);
  const int width = w.size() == 6 ? parse_int(w[5], 0, 255, where_, "width") : -1;
  define(parse_code(w[1], where_), {GlyphKind::same, width, parse_code(w[3], where_), {}, where_});
}

void Parser::path(const Words& w) {
  group().push_back({StrokeKind::path, points(w, 1), {}, -1, {}, {}, where_});
}

void Parser::dash(const Words& w) {
  group().push_back({StrokeKind::dash, points(w, 2), {}, -1, {}, {}, where_});
}

void Parser::use(const Words& w) {
  if (w.size() < 2) expect(w, 0, "use NAME|CODE [steps]");
  Stroke stroke{StrokeKind::use, {}, {}, -1, {}, {}, where_};
  const unsigned char lead = static_cast<unsigned char>(w[1][0]);
  if (lead == '\'' || std::isdigit(lead))
    stroke.code = parse_code(w[1], where_);
  else if (is_identifier(w[1]))
    stroke.part = w[1];
  else
    throw SourceError(where_, "use needs a part name or a character code, not " + w[1]);
  for (size_t i = 2; i < w.size();) i = step(w, i, stroke);
  group().push_back(stroke);
}

// Reads the step at w[i] into `stroke`; returns the index after it.
size_t Parser::step(const Words& w, size_t i, Stroke& stroke) {
  if (w[i] == "flip") {
    stroke.steps.push_back({StepKind::flip});
    return i + 1;
  }
  if (i + 1 >= w.size()) throw SourceError(where_, "'" + w[i] + "' needs a value");
  if (w[i] == "from" && is_identifier(w[i + 1]))
    stroke.font = w[i + 1];
  else
    stroke.steps.push_back(valued_step(w[i], w[i + 1], where_));
  return i + 2;
}

void Parser::expect(const Words& w, size_t count, const char* form) {
  if (w.size() != count) throw SourceError(where_, std::string("expected: ") + form);
}

std::vector<Point> Parser::points(const Words& w, size_t least) {
  if (w.size() < least + 1)
    throw SourceError(where_, w[0] + " needs at least " + std::to_string(least) + " point(s)");
  std::vector<Point> list;
  for (size_t i = 1; i < w.size(); ++i) list.push_back(parse_point(w[i], where_));
  return list;
}

std::vector<Stroke>& Parser::group() {
  if (!group_) throw SourceError(where_, "stroke statement outside a glyph or part");
  return *group_;
}

void Parser::define(int code, GlyphDef def) {
  const auto [it, fresh] = font_.glyphs.try_emplace(code, std::move(def));
  if (!fresh)
    throw SourceError(where_, "character " + code_name(code) + " already defined at " +
                                  where_text(it->second.where));
  group_ = nullptr;
}

template <class T>
void Parser::set_once(Setting<T>& setting, const T& value, const char* what) {
  if (setting.value && *setting.value != value)
    throw SourceError(where_, std::string(what) + " differs from " + where_text(setting.where));
  if (!setting.value) setting = {value, where_};
  group_ = nullptr;
}

}  // namespace

std::optional<std::string> read_text_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

void parse_hfs(const std::string& file, const std::string& text, FontSource& font,
               const FileReader& read) {
  Parser(font, read, 0).file(file, text);
}

}  // namespace hdy::fontc
