// Textfile: reading the file as a DOS text file, spelling it at its pace, and the missing file.
#include "modes/textfile.h"

#include <cstring>
#include <filesystem>

#include "machine/machine.h"
#include "modes/modes.h"
#include "modes/modes_state.h"
#include "render/graphics/graphics.h"
#include "render/sign_screen.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/screen_text.h"
#include "textui/console/console.h"

namespace hdy {
namespace {

// Fixes the hand size and pace that the expected times and pictures are worked out from. A test
// that changes display_ms has to pass its own value to spelling_ms() and cannot use
// expect_spelled(), which counts in 300 ms signs.
class TextfileTest : public ModeTest {
 protected:
  void SetUp() override {
    start(Adapter::vga);
    config.hand_size = 2, config.display_ms = 300;
  }
  void name_file(const char* name) {
    // Clearing first keeps the tail of a longer earlier name from surviving behind a shorter one.
    // The copy is capped at the field's size, so a name that fills the field has no zero byte
    // after it.
    std::memset(config.text_file_name, 0, sizeof config.text_file_name);
    std::memcpy(config.text_file_name, name,
                std::min(std::strlen(name), sizeof config.text_file_name));
  }
  // The sign each pause showed, compared with each expected character drawn alone; the prompt
  // stands on every one. Between two characters the cleared screen shows for a break.
  void expect_spelled(const std::string& expected) {
    const auto& frames = recorder.frames();
    // An empty text still pauses once, with the prompt and no sign, so it counts as one character.
    const size_t count = std::max<size_t>(expected.size(), 1);
    // Each sign gives one frame and each break between two signs another, so HELLO gives 2 * 5 - 1
    // = 9. It is an ASSERT because the loop indexes frames by this count.
    ASSERT_EQ(frames.size(), 2 * count - 1);
    enter_graphics();  // to draw the pictures to compare with
    for (size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      const auto& frame = frames[2 * i];
      EXPECT_TRUE(frame.graphics);
      EXPECT_EQ(frame.at, period * i);
      const std::string sign = i < expected.size() ? expected.substr(i, 1) : "";
      EXPECT_EQ(pixels_in(frame.gfx, sign_area()), pixels_in(sign_alone(sign), sign_area()));
      EXPECT_GT(ink_count(pixels_in(frame.gfx, prompt_line_from(0))), 0);
      // The last sign has no break frame after it, so reading 2 * i + 1 here would run past the
      // end.
      if (i + 1 == count) continue;
      EXPECT_EQ(frames[2 * i + 1].at, period * i + 300);
      // The count covers the whole screen: during a break the prompt is gone as well as the sign.
      EXPECT_EQ(ink(frames[2 * i + 1].gfx).count, 0);
    }
  }
  // From the first sign to the end of the last one's display time (the break after it has begun).
  static uint64_t spelling_ms(size_t characters, unsigned display_ms = 300) {
    // Three characters take 3 * 300 ms plus two breaks, since the last break has begun but is not
    // waited for when the mode returns.
    return characters * (display_ms + clear_break_ms) - clear_break_ms;
  }
  // Must agree with the display_ms that SetUp() puts in the config.
  static constexpr uint64_t period = 300 + clear_break_ms;
};

// The bytes are a std::string and not a C string so that a case can hold a zero byte.
struct FileCase {
  const char* name;
  std::string bytes;
  int16_t hand_side;
  std::string shown;
};

class TextfileSpellTest : public TextfileTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(TextfileSpellTest, SpellsTheTextAsADosTextFileReadsIt) {
  dir.write("HDY.TXT", GetParam().bytes);
  config.hand_side = HandSide(GetParam().hand_side);
  textfile_mode();
  // Checked before expect_spelled(), which enters graphics again to draw its comparison pictures.
  EXPECT_FALSE(machine_display().graphics) << "graphics left";
  expect_spelled(GetParam().shown);
  EXPECT_EQ(host.now(), spelling_ms(std::max<size_t>(GetParam().shown.size(), 1)));
}

using namespace std::string_literals;
// Hand side 0 spells letters in upper case and 1 in lower case; digits, punctuation and high codes
// pass unchanged. "Ab\r\ncd\r\n" becomes six signs, since each CR is dropped and each LF takes one
// pause. The Ctrl-Z literal is split because C and D would otherwise be read as more hex digits of
// \x1A, and the s suffix keeps the bytes after the zero.
INSTANTIATE_TEST_SUITE_P(
    Files, TextfileSpellTest,
    ::testing::Values(FileCase{"hello_right", "Hello", 0, "HELLO"},
                      FileCase{"hello_left", "Hello", 1, "hello"},
                      FileCase{"crlf_is_one_pause", "Ab\r\ncd\r\n", 0, "AB\nCD\n"},
                      FileCase{"ctrl_z_ends_the_file",
                               "AB\x1A"
                               "CD",
                               0, "AB"},
                      FileCase{"zero_byte_ends_the_spelling", "AB\0CD"s, 0, "AB"},
                      FileCase{"empty_file", "", 0, ""}, FileCase{"only_ctrl_z", "\x1A", 1, ""},
                      FileCase{"punctuation_and_high_codes", "a,\x90\xFF\t1", 1, "a,\x90\xFF\t1"},
                      FileCase{"digits_for_either_hand", "5 7", 1, "5 7"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TextfileTest, AFileLongerThanTheBufferSpellsItsFirst3999Characters) {
  config.display_ms = 100;
  // Recording would keep 2 * 3999 - 1 = 7997 full screens, and this test needs only the buffer and
  // the clock.
  recorder.stop_recording();
  dir.write("HDY.TXT", std::string(3999, 'W') + "XYZ");
  textfile_mode();
  // The text stops at 3999 characters, with its terminating zero after them, so none of XYZ gets
  // in.
  EXPECT_EQ(std::strlen(modes_state.text_buffer), 3999u);
  EXPECT_EQ(modes_state.text_buffer[3998], 'W');
  EXPECT_EQ(host.now(), spelling_ms(3999, 100));
}

TEST_F(TextfileTest, CarriageReturnsDoNotCountTowardsTheBuffer) {
  config.display_ms = 100;
  recorder.stop_recording();
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "abc\r\n";  // 4000 characters once CRs are dropped
  dir.write("HDY.TXT", text);
  textfile_mode();
  EXPECT_EQ(std::strlen(modes_state.text_buffer), 3999u);
  EXPECT_EQ(std::string(modes_state.text_buffer, 8), "abc\nabc\n");
  // 3998 is 4 * 999 + 2, the c of the thousandth line, so only the final newline was cut. The
  // letters are still lower case: the change to the hand's case happens when a sign is shown and
  // not when the file is read.
  EXPECT_EQ(modes_state.text_buffer[3998], 'c');
}

TEST_F(TextfileTest, AShorterFileReadLaterSpellsOnlyItsOwnText) {
  dir.write("LONG.TXT", "ABCDEFGH");
  dir.write("SHORT.TXT", "XY");
  name_file("LONG.TXT");
  textfile_mode();
  name_file("SHORT.TXT");
  const uint64_t second_run = host.now();
  textfile_mode();
  // The buffer outlives a run, so without a new terminator the second run would go on into CDEFGH.
  // Two periods are the outstanding break, two signs of 300 ms and the one break between them.
  EXPECT_EQ(host.now() - second_run, 2 * period) << "the first run's last break, then XY";
  EXPECT_STREQ(modes_state.text_buffer, "XY");
}

struct TimedKey {
  uint64_t at;
  uint16_t key;
};

struct EscCase {
  const char* name;
  std::vector<TimedKey> keys;
  size_t characters_shown;
};

class TextfileEscTest : public TextfileTest, public ::testing::WithParamInterface<EscCase> {};

TEST_P(TextfileEscTest, EscStopsAfterTheCharacterShownAndOtherKeysAreTakenOnePerCharacter) {
  dir.write("HDY.TXT", "ABCDEFGH");
  for (const TimedKey& k : GetParam().keys) host.key_at(k.at, k.key);
  textfile_mode();
  EXPECT_EQ(recorder.frames().size(), 2 * GetParam().characters_shown - 1);
  EXPECT_EQ(host.now(), spelling_ms(GetParam().characters_shown));
  // Nothing may stay queued, or the next screen to read a key would take it.
  EXPECT_EQ(host.keys_left(), 0u);
}

// The high byte is the scan code and the low byte the character, here q.
constexpr uint16_t key_q = 0x1071;
// One key code is taken after each character. With q, q and Esc all waiting during the first sign,
// the first q is taken after A, the second after B and Esc after C, so three characters are shown.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextfileEscTest,
    ::testing::Values(
        EscCase{"esc_during_the_first", {{150, bios::esc}}, 1},
        EscCase{"esc_during_the_third", {{900, bios::esc}}, 3},
        EscCase{"two_keys_then_esc_together", {{50, key_q}, {60, key_q}, {70, bios::esc}}, 3},
        // An arrow is two codes, 0 and its scan code, one per character.
        EscCase{"arrow_then_esc", {{50, bios::up}, {60, bios::esc}}, 3},
        EscCase{"esc_during_the_last", {{2700, bios::esc}}, 8}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct MissingCase {
  const char* name;
  const char* configured;
};

class TextfileMissingTest : public TextfileTest,
                            public ::testing::WithParamInterface<MissingCase> {};

TEST_P(TextfileMissingTest, ShowsTheAlertBoxAndTakesOneKeyWithThoseTypedAhead) {
  std::filesystem::create_directory(dir.path() / "SUB");
  std::filesystem::create_directory(dir.path() / "FOLDER.TXT");
  // The file exists under SUB, so the path case fails because a path is refused and not because
  // there is nothing to open. FOLDER.TXT likewise exists but is a directory.
  dir.write("SUB/HDY.TXT", "AB");
  name_file(GetParam().configured);
  config.text_color = 15, config.text_background = 1;
  // The three keys arrive together while the box is up. One dismisses it and the others, including
  // both codes of the arrow, must be discarded too, which keys_left() confirms.
  host.snap("box").burst({bios_key_for('x'), bios::up, bios_key_for('y')});
  textfile_mode();
  const Display& d = host.snapshot("box");
  EXPECT_FALSE(d.graphics);
  EXPECT_TRUE(recorder.frames().empty());
  EXPECT_EQ(screen_text(d.text, 18, 7, 28), "Error:  Text file not found.");
  EXPECT_EQ(screen_text(d.text, 18, 8, 42), "Be sure text file is in current directory.");
  EXPECT_EQ(screen_text(d.text, 18, 11, 28), "Press any key to continue...");
  for (auto [column, row] : {std::pair{16, 5}, {64, 14}, {18, 7}, {40, 10}})
    EXPECT_EQ(attribute_at(d.text, column, row), 0x4F) << column << "," << row;
  EXPECT_EQ(host.keys_left(), 0u);
  EXPECT_EQ(attribute_at(machine_display().text, 1, 1), 0x07) << "outside the box nothing changed";
}

INSTANTIATE_TEST_SUITE_P(Names, TextfileMissingTest,
                         ::testing::Values(MissingCase{"no_such_file", "NOPE.TXT"},
                                           MissingCase{"a_path", "SUB/HDY.TXT"},
                                           MissingCase{"a_parent_path", "../HDY.TXT"},
                                           MissingCase{"a_folder", "FOLDER.TXT"},
                                           MissingCase{"empty_name", ""}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(TextfileTest, AfterTheBoxTheNormalColoursAreInForce) {
  config.text_color = 14, config.text_background = 2;
  name_file("NOPE.TXT");
  host.key(bios::enter);
  textfile_mode();
  // gotoxy() counts from the current window, so the full screen is restored first to make column
  // 1, row 1 the cell checked below.
  window(1, 1, 80, 25);
  gotoxy(1, 1);
  cputs("n");
  // Background 2 and text colour 14 combine as 2 * 16 + 14 = 0x2E.
  EXPECT_EQ(attribute_at(machine_display().text, 1, 1), 0x2E);
}

TEST_F(TextfileTest, TheFileIsFoundWhateverTheCaseOfItsName) {
  dir.write("hello.Txt", "Hi");
  name_file("HELLO.TXT");
  textfile_mode();
  expect_spelled("HI");
}

TEST_F(TextfileTest, ATwelveCharacterNameWithoutTerminatorIsUsedWhole) {
  dir.write("ABCDEFGH.TXT", "OK");
  // A decoy one character shorter: if the twelfth character were lost, this file would be found
  // and NO spelled.
  dir.write("ABCDEFGH.TX", "NO");
  std::memcpy(config.text_file_name, "ABCDEFGH.TXT", 12);
  config.hand_size = 2;  // the field after the name: no zero byte there either
  textfile_mode();
  expect_spelled("OK");
}

// Whether this process holds `name` open, by its descriptors.
bool file_is_open(const std::filesystem::path& name) {
  // Linux lists each open descriptor here as a link to its file, so the name passed in must be a
  // canonical absolute path to compare equal. Links that cannot be read, such as a descriptor
  // closed meanwhile, are passed over without an exception.
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (std::filesystem::read_symlink(fd.path(), ignored) == name) return true;
  }
  return false;
}

// Sits between the mode and the recorder and looks at the process's open files each time a
// graphics screen is presented. saw_graphics shows that such a moment occurred, without which a
// false open_in_graphics would prove nothing.
class OpenFileProbe final : public ForwardingHost {
 public:
  OpenFileProbe(FrameRecorder& inner, std::filesystem::path file)
      : ForwardingHost(inner), file_(std::move(file)) {}
  bool open_in_graphics = false, saw_graphics = false;
  void present(const Display& d) override {
    if (d.graphics) saw_graphics = true, open_in_graphics |= file_is_open(file_);
    ForwardingHost::present(d);
  }

 private:
  std::filesystem::path file_;
};

TEST_F(TextfileTest, TheFileIsClosedBeforeGraphicsIsEntered) {
  dir.write("HDY.TXT", "ABC");
  // The file has to exist before its canonical path can be taken, so it is written first.
  OpenFileProbe probe(recorder, std::filesystem::canonical(dir.path() / "HDY.TXT"));
  const Config configured = config;
  start(Adapter::vga, probe);
  // Puts back the fixture's settings, since starting again with the probe as host sets up the
  // config anew.
  config = configured;
  // Repeated so that a handle left open by one run would be seen while the next one is in
  // graphics.
  for (int run = 0; run < 3; ++run) textfile_mode();
  EXPECT_TRUE(probe.saw_graphics);
  EXPECT_FALSE(probe.open_in_graphics);
  EXPECT_FALSE(file_is_open(std::filesystem::canonical(dir.path() / "HDY.TXT")));
}

// Through the main menu with the sample text of the data set.
TEST(TextfileProgramTest, TheSampleTextIsSpelledAndEscReturnsToTheMenu) {
  TempWorkDir dir;
  dir.write("HDY.CFG", test::config_file_bytes(test::preset_config(Adapter::vga)));
  dir.write("LS1D.DCT", "");
  std::filesystem::copy_file(HANDORY_SOURCE_DIR "/data/texts/HDY.TXT", dir.path() / "HDY.TXT");
  ScriptedHost host;
  // Esc at 1800 ms falls in the fourth sign, so spelling ends after it. The menu then waits for a
  // key, by which time the last break has run out; hence four whole periods below, unlike
  // spelling_ms().
  host.type("T").key_at(1800, bios::esc).snap("menu").type("E");
  EXPECT_EQ(run_handory(host), 0);
  EXPECT_EQ(host.now(), 4 * (500u + clear_break_ms))
      << "four characters of 500 ms and their breaks";
  EXPECT_FALSE(host.snapshot("menu").graphics);
  EXPECT_EQ(attribute_at(host.snapshot("menu").text, 35, 8), 0x5E) << "Textfile highlighted";
}

}  // namespace
}  // namespace hdy
