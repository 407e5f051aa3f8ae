// In-process timings: the main menu drawn again by the real program on the scripted host,
// stroked text on the VGA screen, and the hosts' rasterisers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "config/config.h"
#include "host/common/raster.h"
#include "machine/machine.h"
#include "render/fonts/embedded_fonts.h"
#include "render/graphics/chr_font.h"
#include "render/graphics/graphics.h"
#include "shell/program_state.h"
#include "tests/graphics/chr_fixture.h"
#include "tests/support/config_file.h"
#include "tests/support/run_program.h"

namespace hdy {
namespace {

namespace fs = std::filesystem;

// The default configuration record, so that start-up shows no notice and waits for no key.
std::string default_config() {
  config_defaults();
  return test::config_file_bytes(config);
}

// A working folder like the one `make run` prepares.
void prepare(const TempWorkDir& dir) {
  const fs::path data = fs::path(HANDORY_BINARY_DIR) / "data";
  std::error_code ignored;
  for (const fs::directory_entry& file : fs::directory_iterator(data, ignored))
    fs::copy_file(file.path(), dir.path() / file.path().filename(), ignored);
  dir.write("HDY.CFG", default_config());
}

constexpr int esc_presses = 200;

// Each Esc on the main menu sends the loop round again: the title screen, the box and the
// menu are drawn anew. One run draws the menu once at start and once after every Esc.
void BM_MainMenuRedraw(benchmark::State& state) {
  TempWorkDir dir;
  prepare(dir);
  for (auto _ : state) {
    ScriptedHost host;
    for (int i = 0; i < esc_presses; ++i) host.key(bios::esc);
    host.key(bios::enter);  // the bar is on Exit after an Esc
    if (run_handory(host) != 0) state.SkipWithError("handory did not end with status 0");
  }
  state.counters["per_redraw"] = benchmark::Counter(
      esc_presses + 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MainMenuRedraw)->Unit(benchmark::kMillisecond);

long ink_pixels() {
  const std::vector<uint8_t>& pixels = machine_display().gfx.pixels;
  return long(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }));
}

// 40 characters of MYFONT at twelve times its size, standing on the VGA screen's bottom row:
// a hand and a half fit across, the rest is clipped.
void BM_StrokedText40AtScale12(benchmark::State& state) {
  ScriptedHost host;
  power_on(host);
  const int font = registerfarbgifont(myfont_chr, myfont_chr_size);
  registerfarbgidriver(EGAVGA_driver);
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  if (font < 0 || graphresult() != grOk) state.SkipWithError("no VGA screen or no MYFONT");
  settextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
  setusercharsize(12, 1, 12, 1);
  setcolor(15);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  const char text[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
  for (auto _ : state) {
    outtextxy(0, 479, text);
    benchmark::ClobberMemory();
  }
  state.counters["ink_pixels"] = double(ink_pixels());
  closegraph();
}
BENCHMARK(BM_StrokedText40AtScale12)->Unit(benchmark::kMicrosecond);

// The largest picture fonts the program reads (1 MiB), every character on one shared run: a
// real hand drawing over and over, and long crossing lines, the most ink a run can ask for.
std::vector<StrokeOp> hand_drawing() {
  const auto myfont = parse_chr(myfont_chr, myfont_chr_size);
  const auto ops = myfont->glyph('B');
  return std::vector<StrokeOp>(ops.begin(), ops.end());
}

std::string picture_font(int64_t kind) {
  const std::vector<StrokeOp> crossing = {
      {false, -64, -64}, {true, 63, 63}, {false, -64, 63}, {true, 63, -64}};
  if (kind == 0) return {};
  const auto image = test::shared_run_chr("LITT", 1 << 20, kind == 1 ? hand_drawing() : crossing);
  return std::string(image.begin(), image.end());
}

// Start-up, the word grid and the first word's sign page, with the data set's picture font (0)
// or a 1 MiB shared-run font (1: a hand drawing repeated, 2: crossing lines).
void BM_FirstSignPage(benchmark::State& state) {
  TempWorkDir dir;
  prepare(dir);
  if (const std::string font = picture_font(state.range(0)); !font.empty())
    dir.write("LS1S.CHR", font);
  for (auto _ : state) {
    ScriptedHost host;
    host.type("D\r\x1b\x1b").key(bios::esc).key(bios::enter);
    if (run_handory(host) != 0) state.SkipWithError("handory did not end with status 0");
  }
}
BENCHMARK(BM_FirstSignPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

TextScreen main_menu_screen() {
  TempWorkDir dir;
  prepare(dir);
  ScriptedHost host;
  host.snap("menu").key(bios::esc).key(bios::enter);
  run_handory(host);
  return host.snapshot("menu").text;
}

void BM_RasteriseTextScreen(benchmark::State& state) {
  const TextScreen screen = main_menu_screen();
  for (auto _ : state) benchmark::DoNotOptimize(render_text_screen(screen));
}
BENCHMARK(BM_RasteriseTextScreen)->Unit(benchmark::kMicrosecond);

void BM_RasteriseVgaScreen(benchmark::State& state) {
  GraphicsScreen screen{640, 480, std::vector<uint8_t>(640 * 480), {}, {}};
  for (size_t i = 0; i < screen.pixels.size(); ++i) screen.pixels[i] = uint8_t(i % 16);
  std::copy(pc_palette.begin(), pc_palette.end(), screen.palette.begin());
  for (auto _ : state) benchmark::DoNotOptimize(render_graphics_screen(screen));
}
BENCHMARK(BM_RasteriseVgaScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hdy

BENCHMARK_MAIN();
