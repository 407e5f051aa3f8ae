/*
 * Runs the font compiler's stages in order: parse the sources, build the font, write the image. A
 * fault in any stage leaves by exception, so a result is returned only when all succeed.
 */
#include "tools/fontc/fontc.h"

#include "tools/fontc/chr_writer.h"
#include "tools/fontc/font_builder.h"

namespace hdy::fontc {

CompileResult compile_sources(const std::vector<SourceText>& sources, const ResolveOptions& options,
                              const FileReader& read) {
  FontSource font;
  // Every source is parsed into the same FontSource, so together they describe one font.
  for (const SourceText& s : sources) parse_hfs(s.name, s.text, font, read);
  CompileResult result;
  result.image = write_chr(build_font(font, options, result.warnings));
  return result;
}

CompileResult compile_files(const std::vector<std::string>& paths, const ResolveOptions& options) {
  std::vector<SourceText> sources;
  for (const std::string& path : paths) {
    const std::optional<std::string> text = read_text_file(path);
    if (!text) throw SourceError({path, 0}, "cannot read the file");
    sources.push_back({path, *text});
  }
  return compile_sources(sources, options);
}

}  // namespace hdy::fontc
