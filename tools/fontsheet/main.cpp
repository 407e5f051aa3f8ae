// fontsheet: draws a CHR font through the program's graphics library into PNG contact sheets.
//   fontsheet FONT.CHR OUTDIR [--hands] [--prompts] [--report] [--alone]
//   fontsheet FONT.CHR OUTDIR --icon CHAR
// writes OUTDIR/NAME.png (every glyph labelled with its code), with --hands NAME-cga.png and
// NAME-vga.png (the signs at the hand sizes of those screens, each letter's left hand beside
// it), with --prompts the same two files showing the font as the prompt font; --report prints
// the hands' figures; --alone writes each right hand by itself, with nothing that names it, as
// OUTDIR/cga-C.png (pixels doubled) and vga-C.png, C being its character. NAME is the file
// name of FONT.CHR without its extension. --icon writes only the program's icon, drawn from
// CHAR: OUTDIR/SIZE.png at the usual icon sizes and icon.svg.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>

#include "host/scripted/scripted_host.h"
#include "machine/machine.h"
#include "render/graphics/graphics.h"
#include "tools/fontsheet/hand_report.h"
#include "tools/fontsheet/icon.h"
#include "tools/fontsheet/sections.h"

namespace {

namespace fs = std::filesystem;

struct Arguments {
  fs::path font, out;
  bool hands = false, prompts = false, report = false, alone = false;
  int icon = 0;  // the character the icon is drawn from, 0 for the sheets
};

bool parse_arguments(int argc, char** argv, Arguments& args) {
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--hands")
      args.hands = true;
    else if (arg == "--prompts")
      args.prompts = true;
    else if (arg == "--report")
      args.report = true;
    else if (arg == "--alone")
      args.alone = true;
    else if (arg == "--icon" && i + 1 < argc && std::string_view(argv[i + 1]).size() == 1)
      args.icon = static_cast<unsigned char>(argv[++i][0]);
    else
      paths.push_back(arg);
  }
  if (paths.size() != 2) return false;
  args.font = paths[0], args.out = paths[1];
  return true;
}

std::vector<uint8_t> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  return {text.begin(), text.end()};
}

// The slot the library gives the font: registered from memory when its name selects a slot,
// otherwise installed from its file.
int load_font(const std::vector<uint8_t>& image, const fs::path& path) {
  const int slot = hdy::registerfarbgifont(image.data(), image.size());
  if (slot >= 0) return slot;
  fs::current_path(fs::absolute(path).parent_path());
  return hdy::installuserfont(path.filename().string().c_str());
}

bool write(const hdy::RgbImage& image, const fs::path& path) {
  if (image.pixels.empty()) return true;
  if (!hdy::write_png(path.string(), image)) {
    std::cerr << "fontsheet: cannot write " << path << "\n";
    return false;
  }
  std::cout << path.string() << "\n";
  return true;
}

// Each right hand alone on one adapter's screen, named for the adapter and its character.
bool write_alone(const Arguments& args, int slot, const hdy::sheet::SignScreen& screen,
                 const std::string& adapter, int zoom) {
  const auto images = hdy::sheet::each_alone(hdy::sheet::right_hands(slot, screen), zoom);
  const std::string codes = hdy::sheet::hand_codes();
  bool ok = true;
  for (size_t i = 0; i < images.size(); ++i)
    ok = write(images[i], args.out / (adapter + "-" + codes[i] + ".png")) && ok;
  return ok;
}

bool write_sheets(const Arguments& args, const hdy::ChrFont& font, int slot) {
  using namespace hdy::sheet;
  const fs::path base = args.out / args.font.stem();
  bool ok = write(compose(glyph_table(font, slot)), base.string() + ".png");
  if (args.hands) {
    ok = write(compose(hand_signs(font, slot, cga_signs)), base.string() + "-cga.png") && ok;
    ok = write(compose(hand_signs(font, slot, vga_signs)), base.string() + "-vga.png") && ok;
  }
  if (args.prompts) {
    ok = write(compose(prompt_screens(slot, cga_signs)), base.string() + "-cga.png") && ok;
    ok = write(compose(prompt_screens(slot, vga_signs)), base.string() + "-vga.png") && ok;
  }
  if (args.alone) {
    ok = write_alone(args, slot, cga_signs, "cga", 2) && ok;
    ok = write_alone(args, slot, vga_signs, "vga", 1) && ok;
  }
  if (args.report) print_hand_report(font, std::cout);
  return ok;
}

constexpr int icon_sizes[] = {16, 22, 24, 32, 48, 64, 128, 192, 256, 512};

bool write_icons(const Arguments& args, const hdy::ChrFont& font) {
  bool ok = true;
  for (int size : icon_sizes)
    ok = write(hdy::sheet::icon_image(font, args.icon, size),
               args.out / (std::to_string(size) + ".png")) &&
         ok;
  std::ofstream svg(args.out / "icon.svg");
  svg << hdy::sheet::icon_svg(font, args.icon);
  if (!svg.flush())
    std::cerr << "fontsheet: cannot write " << args.out / "icon.svg"
              << "\n";
  return ok && bool(svg);
}

// Draws the sheets of one font on a scripted host.
int draw(const Arguments& args, const std::vector<uint8_t>& image, const hdy::ChrFont& font) {
  hdy::ScriptedHost host;
  hdy::machine_attach(host);
  hdy::graphics_reset();
  hdy::registerfarbgidriver(hdy::CGA_driver);
  hdy::registerfarbgidriver(hdy::EGAVGA_driver);
  const int slot = load_font(image, args.font);
  if (slot >= 0) return write_sheets(args, font, slot) ? 0 : 1;
  std::cerr << "fontsheet: the graphics library refuses the font: " << hdy::grapherrormsg(slot)
            << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse_arguments(argc, argv, args)) {
    std::cerr << "usage: fontsheet FONT.CHR OUTDIR [--hands] [--prompts] [--report] [--alone]\n"
                 "       fontsheet FONT.CHR OUTDIR --icon CHAR\n";
    return 1;
  }
  const std::vector<uint8_t> image = read_bytes(args.font);
  std::string error;
  const auto font = hdy::parse_chr(image.data(), image.size(), &error);
  if (!font) {
    std::cerr << "fontsheet: " << args.font << ": " << error << "\n";
    return 1;
  }
  args.out = fs::absolute(args.out);
  fs::create_directories(args.out);
  if (args.icon) return write_icons(args, *font) ? 0 : 1;
  return draw(args, image, *font);
}
