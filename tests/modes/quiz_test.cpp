// Quiz: the letters it asks, how answers are judged and shown, the bell and the pause.
#include <set>

#include "machine/machine.h"
#include "modes/modes.h"
#include "modes/quiz_random.h"
#include "render/graphics/graphics.h"
#include "render/render_state.h"
#include "render/sign_screen.h"
#include "tests/modes/mode_fixture.h"
#include "tests/support/screen_text.h"

namespace hdy {
namespace {

constexpr int64_t clock_seconds = 0x12345678;  // seeds with 0x5678

// The letters the quiz asks in turn after seeding from these clock seconds.
std::string letters_asked(int64_t seconds, size_t count, bool left_hand) {
  // Predicts the quiz by using the same generator. Its state is shared, so calling this moves it,
  // and the quiz has to seed it again from the clock to ask these letters.
  seed_random(uint16_t(seconds & 0xFFFF));
  std::string letters;
  // Each value is scaled before dividing: 26 * r / random_range runs from 0 for r = 0 to 25 for r
  // = random_range - 1, one step for each letter.
  for (size_t i = 0; i < count; ++i)
    letters += char((left_hand ? 'a' : 'A') + 26 * next_random() / random_range);
  return letters;
}

char other_case(char c) {
  // Bit 0x20 separates the cases in ASCII: 'A' is 0x41 and 'a' is 0x61. This holds for letters, so
  // pass nothing else.
  return char(c ^ 0x20);
}

// A letter that is neither of these.
char unlike(char a, char b = 0) {
  // Clearing bit 0x20 compares without regard to case, and a zero b matches no letter. At most two
  // letters are excluded, so the loop ends by 'C': unlike('a', 'B') gives 'C'. The result is a
  // capital.
  for (char c = 'A';; ++c)
    if (c != char(a & ~0x20) && c != char(b & ~0x20)) return c;
}

// Tests predict the letters in `asked`, choose right or wrong answers from that prediction, and
// compare the sign band and the answer line of the pictures with ones drawn on their own.
class QuizTest : public ModeTest {
 protected:
  void start_quiz(Adapter adapter, int16_t hand_side) {
    // start() must come first, as it sets the presets that hand_side then overrides. The clock has
    // to be set before quiz_mode runs, because the quiz takes its seed from it.
    start(adapter);
    config.hand_side = HandSide(hand_side);
    host.set_clock_seconds(clock_seconds);
    asked = letters_asked(clock_seconds, 400, hand_side != 0);
  }
  const GraphicsScreen& shot(const std::string& name) { return host.snapshot(name).gfx; }
  std::vector<uint8_t> sign_of(const GraphicsScreen& s) { return pixels_in(s, sign_area()); }
  std::vector<uint8_t> answer_line_of(const GraphicsScreen& s) {
    return pixels_in(s, prompt_line_from(render_state.sign_layout.sign_x));
  }
  // The answer at the sign centre's x and the verdict ending 30 pixels short of the right edge.
  std::vector<uint8_t> answer_line(const std::string& answer, const std::string& verdict) {
    GraphicsScreen& screen = machine_display().gfx;
    const std::vector<uint8_t> kept = screen.pixels;
    cleardevice();
    set_prompt_style();
    outtextxy(render_state.sign_layout.sign_x, render_state.sign_layout.prompt_y, answer.c_str());
    // The text width is taken off, so a longer verdict starts further left: with getmaxx() at 639
    // and a verdict 100 wide, it starts at 509.
    outtextxy(getmaxx() - textwidth(verdict.c_str()) - 30, render_state.sign_layout.prompt_y,
              verdict.c_str());
    // Cut out before the old pixels return, as screen refers to the live display.
    std::vector<uint8_t> line = answer_line_of(screen);
    screen.pixels = kept;
    return line;
  }
  std::string asked;
};

struct HandCase {
  int16_t hand_side;
  bool type_other_case;
};

class QuizRightTest : public QuizTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(QuizRightTest, ARightAnswerInEitherCaseIsCorrectForOneSecondThenTheNextLetter) {
  start_quiz(Adapter::vga, GetParam().hand_side);
  const char typed = GetParam().type_other_case ? other_case(asked[0]) : asked[0];
  host.snap("first").type(std::string(1, typed)).snap("next").key(bios::esc);
  run_in_graphics(quiz_mode);
  ASSERT_GT(ink_count(sign_of(sign_alone(asked.substr(0, 1)))), 0);
  EXPECT_EQ(sign_of(shot("first")), sign_of(sign_alone(asked.substr(0, 1))));
  ASSERT_EQ(recorder.frames().size(), 2u) << "the pause, then the cleared screen's break";
  const GraphicsScreen& pause = recorder.frames()[0].gfx;
  EXPECT_EQ(ink(recorder.frames()[1].gfx).count, 0);
  EXPECT_EQ(sign_of(pause), sign_of(sign_alone(asked.substr(0, 1))));
  // The two spaces ending the verdict count in its width and so shift its ink left. The answer is
  // expected in the asked letter's case even when it was typed in the other.
  EXPECT_EQ(answer_line_of(pause), answer_line(asked.substr(0, 1), "Correct!  "))
      << "the answer as the hand folds it, and the verdict";
  EXPECT_EQ(sign_of(shot("next")), sign_of(sign_alone(asked.substr(1, 1))));
  EXPECT_EQ(ink_count(answer_line_of(shot("next"))), 0);
  // The time is exactly the one-second pause plus the break after clearing; drawing and reading
  // keys take no virtual time.
  EXPECT_EQ(host.now(), 1000u + clear_break_ms);
  EXPECT_EQ(host.bells(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, QuizRightTest,
                         ::testing::Values(HandCase{0, false}, HandCase{0, true},
                                           HandCase{1, false}, HandCase{1, true}));

TEST_F(QuizTest, AWrongAnswerRingsAndTheSameSignStaysUntilEsc) {
  start_quiz(Adapter::ega, 0);
  const char wrong1 = unlike(asked[0]), wrong2 = unlike(asked[0], wrong1);
  host.snap("asked")
      .type(std::string(1, other_case(wrong1)))
      .snap("wrong")
      .type(std::string(1, wrong2))
      .snap("wrong again")
      .key(bios::esc);
  run_in_graphics(quiz_mode);
  EXPECT_EQ(host.bells(), 2);
  EXPECT_EQ(sign_of(shot("wrong")), sign_of(shot("asked")));
  // wrong1 is a capital though its small letter was typed: with hand_side 0 the answer is folded
  // to capitals.
  EXPECT_EQ(answer_line_of(shot("wrong")), answer_line(std::string(1, wrong1), "Try again."));
  EXPECT_EQ(answer_line_of(shot("wrong again")), answer_line(std::string(1, wrong2), "Try again."))
      << "one verdict at a time";
  EXPECT_EQ(sign_of(shot("wrong again")), sign_of(shot("asked")));
  // No time has passed, so a wrong answer starts no pause.
  EXPECT_EQ(host.now(), 0u);
}

class QuizVerdictTest : public QuizTest, public ::testing::WithParamInterface<Adapter> {};

TEST_P(QuizVerdictTest, TheVerdictEndsThirtyPixelsShortOfTheRightEdge) {
  start_quiz(GetParam(), 0);
  host.type(std::string(1, unlike(asked[0]))).snap("wrong").key(bios::esc);
  run_in_graphics(quiz_mode);
  const InkBox box = ink(host.snapshot("wrong").gfx);
  EXPECT_LE(box.right, getmaxx() - 30);
  // The ink may end up to six pixels earlier, since a glyph can have blank space at its right
  // side.
  EXPECT_GE(box.right, getmaxx() - 36);
}

INSTANTIATE_TEST_SUITE_P(Adapters, QuizVerdictTest,
                         ::testing::Values(Adapter::cga, Adapter::ega, Adapter::vga));

struct Ignored {
  const char* name;
  uint16_t key;
};

class QuizIgnoreTest : public QuizTest, public ::testing::WithParamInterface<Ignored> {};

// The arrows' second codes would be letters (H, P, K, M) if they were not drained.
TEST_P(QuizIgnoreTest, KeysThatAreNotLettersDoNothing) {
  start_quiz(Adapter::vga, 0);
  // A wrong answer first puts a verdict on the line and rings once; a key that was judged would
  // change the line or ring again.
  host.type(std::string(1, unlike(asked[0])))
      .snap("before")
      .key(GetParam().key)
      .snap("after")
      .key(bios::esc);
  run_in_graphics(quiz_mode);
  EXPECT_EQ(shot("after").pixels, shot("before").pixels);
  EXPECT_EQ(host.bells(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, QuizIgnoreTest,
                         ::testing::Values(Ignored{"digit", 0x0231}, Ignored{"space", bios::space},
                                           Ignored{"enter", bios::enter},
                                           Ignored{"backspace", bios::backspace},
                                           Ignored{"comma", 0x332C}, Ignored{"up", bios::up},
                                           Ignored{"down", bios::down}, Ignored{"left", bios::left},
                                           Ignored{"right", bios::right}, Ignored{"f1", bios::f1},
                                           Ignored{"code_193", 0x00C1}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(QuizTest, AKeyTypedDuringThePauseAnswersTheNextLetterAndFurtherOnesAreDropped) {
  start_quiz(Adapter::vga, 0);
  // Differs from both the second and the third letter, so the bell would ring if this key were
  // judged against either.
  const char dropped = unlike(asked[1], asked[2]);
  // Both later keys fall inside the first pause, at 400 and 600 of its 1000 ms. The earlier one
  // waits and answers asked[1]; the other is dropped.
  host.type(std::string(1, asked[0]))
      .key_at(400, bios_key_for(asked[1]))
      .key_at(600, bios_key_for(dropped))
      .snap("third")
      .key(bios::esc);
  run_in_graphics(quiz_mode);
  EXPECT_EQ(host.bells(), 0);
  EXPECT_EQ(host.now(), 2 * (1000u + clear_break_ms));
  EXPECT_EQ(sign_of(shot("third")), sign_of(sign_alone(asked.substr(2, 1))));
  EXPECT_EQ(host.keys_left(), 0u);
}

struct DrawCase {
  int64_t seconds;
  int16_t hand_side;
};

class QuizDrawTest : public QuizTest, public ::testing::WithParamInterface<DrawCase> {};

// Answered right every time, the quiz asks exactly the letters its seed gives; over 400 draws
// those are every letter of the hand's case and nothing else.
TEST_P(QuizDrawTest, EveryLetterComesUpAndNothingElse) {
  start(Adapter::cga);
  // With 400 right answers, the recorder would otherwise store a picture for each pause and each
  // break.
  recorder.stop_recording();
  config.hand_side = HandSide(GetParam().hand_side);
  host.set_clock_seconds(GetParam().seconds);
  const std::string letters = letters_asked(GetParam().seconds, 400, GetParam().hand_side != 0);
  // Typing the opposite case shows again that case is ignored; one letter predicted wrongly would
  // ring the bell and put the rest out of step.
  for (char c : letters) host.key(bios_key_for(other_case(c)));
  host.key(bios::esc);
  run_in_graphics(quiz_mode);
  EXPECT_EQ(host.bells(), 0);
  const std::set<char> seen(letters.begin(), letters.end());
  EXPECT_EQ(seen.size(), 26u);
  // 26 different values, of which the lowest is the first letter and the highest the last, leave
  // room for nothing but that alphabet.
  const char first = GetParam().hand_side ? 'a' : 'A';
  EXPECT_EQ(*seen.begin(), first);
  EXPECT_EQ(*seen.rbegin(), first + 25);
}

// The low 16 bits give the seeds 0, 0x5678, 0xCA00 and 0xFFFF, two for each hand.
INSTANTIATE_TEST_SUITE_P(Seeds, QuizDrawTest,
                         ::testing::Values(DrawCase{0, 0}, DrawCase{clock_seconds, 1},
                                           DrawCase{1'000'000'000, 0}, DrawCase{0x7FFFFFFF, 1}));

TEST(QuizRandomTest, ValuesStayInRangeAndSpreadOverIt) {
  for (uint16_t seed : {uint16_t{0}, uint16_t{1}, uint16_t{0x5678}, uint16_t{0xFFFF}}) {
    seed_random(seed);
    // Each starts beyond the opposite end of the range, so the first value drawn replaces both.
    int lowest = random_range, highest = -1;
    for (int i = 0; i < 20000; ++i) {
      const int r = next_random();
      lowest = std::min(lowest, r), highest = std::max(highest, r);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 50);
    EXPECT_LT(highest, random_range);
    EXPECT_GT(highest, random_range - 50);
  }
}

TEST(QuizRandomTest, TheSameSeedGivesTheSameValues) {
  seed_random(1234);
  const int a = next_random(), b = next_random();
  // Seeding again starts the sequence over; a second value is compared as well, so the state after
  // the first draw is checked too.
  seed_random(1234);
  EXPECT_EQ(next_random(), a);
  EXPECT_EQ(next_random(), b);
  seed_random(1235);
  EXPECT_NE(next_random(), a);
}

}  // namespace
}  // namespace hdy
