/*
 * Feeds terminal bytes to a KeyDecoder and compares the key codes it appends to a vector. Each
 * table row runs through both Sequence tests, once whole and once byte by byte, so the keys cannot
 * depend on how reads happen to split. Time is a number handed to feed and expire, so nothing
 * sleeps, and an expire at the end brings out what is still held back. The LoneEsc and Deadline
 * tests mostly drive that clock by hand to check the pause itself.
 */
#include "host/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

namespace hdy {
namespace {

using Keys = std::vector<uint16_t>;

// The bytes are a std::string with its own length, so a case can hold a zero byte, as Ctrl+@ does.
struct SequenceCase {
  const char* what;
  std::string bytes;
  Keys keys;
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// its raw fields.
void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << c.what;
}

// All bytes in one read, then long enough a pause for anything held back.
Keys decode_at_once(const std::string& bytes) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed(bytes, 0, keys);
  // Without this call a lone Esc would stay in the decoder, since it may still be the start of a
  // sequence.
  decoder.expire(1000, keys);
  return keys;
}

// One byte a read, each soon after the one before.
Keys decode_byte_by_byte(const std::string& bytes) {
  KeyDecoder decoder;
  Keys keys;
  uint64_t now = 0;
  // The first byte arrives at 10, the second at 20. expire is not called in between, so feed alone
  // must join the bytes of a sequence.
  for (char b : bytes) decoder.feed(std::string(1, b), now += 10, keys);
  decoder.expire(now + 1000, keys);
  return keys;
}

class Sequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(Sequence, GivesItsBiosKeysInOneRead) {
  EXPECT_EQ(decode_at_once(GetParam().bytes), GetParam().keys);
}

// The decoder has to remember a half-read sequence between calls: \x1b, [ and A in three reads
// still give one Up.
TEST_P(Sequence, GivesTheSameKeysWhenSplitAcrossReads) {
  EXPECT_EQ(decode_byte_by_byte(GetParam().bytes), GetParam().keys);
}

// The high byte is the scan code and the low byte the character: Esc is 0x01 with 0x1B, Enter 0x1C
// with 0x0D. Cursor and function keys have no character, so their low byte is 0.
constexpr uint16_t up = 0x4800, down = 0x5000, right = 0x4D00, left = 0x4B00, home = 0x4700,
                   end = 0x4F00, page_up = 0x4900, page_down = 0x5100, ins = 0x5200, del = 0x5300,
                   f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00, f5 = 0x3F00, esc = 0x011B,
                   enter = 0x1C0D;

// Terminals disagree about these keys: Home alone arrives in four forms here, ending in H after [
// or O, or as 1~ or 7~, and each must give 0x4700. A modifier parameter is dropped, so 1;5A is a
// plain Up and 3;2~ a plain Delete.
INSTANTIATE_TEST_SUITE_P(
    CursorKeys, Sequence,
    testing::Values(
        SequenceCase{"xterm Up", "\x1b[A", {up}}, SequenceCase{"xterm Down", "\x1b[B", {down}},
        SequenceCase{"xterm Right", "\x1b[C", {right}},
        SequenceCase{"xterm Left", "\x1b[D", {left}},
        SequenceCase{"application Up", "\x1bOA", {up}},
        SequenceCase{"application Down", "\x1bOB", {down}},
        SequenceCase{"application Right", "\x1bOC", {right}},
        SequenceCase{"application Left", "\x1bOD", {left}},
        SequenceCase{"Ctrl+Up, modifier ignored", "\x1b[1;5A", {up}},
        SequenceCase{"rxvt Shift+Left", "\x1b[d", {left}},
        SequenceCase{"xterm Home", "\x1b[H", {home}}, SequenceCase{"xterm End", "\x1b[F", {end}},
        SequenceCase{"application Home", "\x1bOH", {home}},
        SequenceCase{"application End", "\x1bOF", {end}},
        SequenceCase{"VT220/Linux/tmux/screen Home", "\x1b[1~", {home}},
        SequenceCase{"VT220/Linux/tmux/screen End", "\x1b[4~", {end}},
        SequenceCase{"rxvt Home", "\x1b[7~", {home}}, SequenceCase{"rxvt End", "\x1b[8~", {end}},
        SequenceCase{"Insert", "\x1b[2~", {ins}}, SequenceCase{"Delete", "\x1b[3~", {del}},
        SequenceCase{"Page Up", "\x1b[5~", {page_up}},
        SequenceCase{"Page Down", "\x1b[6~", {page_down}},
        SequenceCase{"Shift+Delete", "\x1b[3;2~", {del}}),
    test::CaseName());

// The numbers before the tilde have gaps, so one offset cannot turn them into keys: 15 is F5 but
// 17 is F6, and 21 is F10 but 23 is F11. The scan codes jump too, from 0x44 for F10 to 0x85 for
// F11. The Linux console sends a second [ before its letter, which keeps \x1b[[A, F1, apart from
// \x1b[A, Up.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, Sequence,
    testing::Values(
        SequenceCase{"xterm F1", "\x1bOP", {f1}}, SequenceCase{"xterm F2", "\x1bOQ", {f2}},
        SequenceCase{"xterm F3", "\x1bOR", {f3}}, SequenceCase{"xterm F4", "\x1bOS", {f4}},
        SequenceCase{"xterm Shift+F1", "\x1b[1;2P", {f1}},
        SequenceCase{"VT220/rxvt F1", "\x1b[11~", {f1}},
        SequenceCase{"VT220/rxvt F2", "\x1b[12~", {f2}},
        SequenceCase{"VT220/rxvt F3", "\x1b[13~", {f3}},
        SequenceCase{"VT220/rxvt F4", "\x1b[14~", {f4}},
        SequenceCase{"Linux console F1", "\x1b[[A", {f1}},
        SequenceCase{"Linux console F2", "\x1b[[B", {f2}},
        SequenceCase{"Linux console F3", "\x1b[[C", {f3}},
        SequenceCase{"Linux console F4", "\x1b[[D", {f4}},
        SequenceCase{"Linux console F5", "\x1b[[E", {f5}}, SequenceCase{"F5", "\x1b[15~", {f5}},
        SequenceCase{"F6", "\x1b[17~", {0x4000}}, SequenceCase{"F7", "\x1b[18~", {0x4100}},
        SequenceCase{"F8", "\x1b[19~", {0x4200}}, SequenceCase{"F9", "\x1b[20~", {0x4300}},
        SequenceCase{"F10", "\x1b[21~", {0x4400}}, SequenceCase{"F11", "\x1b[23~", {0x8500}},
        SequenceCase{"F12", "\x1b[24~", {0x8600}}, SequenceCase{"Ctrl+F5", "\x1b[15;5~", {f5}}),
    test::CaseName());

// An LF right after a CR belongs to the same Enter, while LF then CR counts as two. A second Esc
// releases the first as a key and may itself open a sequence, so \x1b\x1b[A is Esc then Up. Esc
// before a character outside ASCII is no Alt combination: both come out, Esc first. Shift+Tab is
// Tab's scan code 0x0F without a character.
INSTANTIATE_TEST_SUITE_P(
    EditingKeys, Sequence,
    testing::Values(
        SequenceCase{"Backspace as DEL", "\x7f", {0x0E08}},
        SequenceCase{"Backspace as BS", "\x08", {0x0E08}},
        SequenceCase{"Enter as CR", "\r", {enter}}, SequenceCase{"Enter as LF", "\n", {enter}},
        SequenceCase{"CR LF is one Enter", "\r\n", {enter}},
        SequenceCase{"two CRs are two", "\r\r", {enter, enter}},
        SequenceCase{"LF CR is two", "\n\r", {enter, enter}},
        SequenceCase{"keypad Enter", "\x1bOM", {enter}}, SequenceCase{"Tab", "\t", {0x0F09}},
        SequenceCase{"Shift+Tab", "\x1b[Z", {0x0F00}}, SequenceCase{"lone Esc", "\x1b", {esc}},
        SequenceCase{"Esc before a sequence", "\x1b\x1b[A", {esc, up}},
        SequenceCase{"two lone Escs", "\x1b\x1b", {esc, esc}},
        SequenceCase{"Esc before UTF-8", "\x1b\xc3\xa9", {esc, 0x0082}}),
    test::CaseName());

// Shift changes only the low byte: a is 0x1E61 and A is 0x1E41. Alt arrives as Esc with the
// character close behind and leaves the low byte 0. Application keypad letters lie 0x40 above
// their character: p is 0x70 and gives 0, 0x30. Alt+1 is written as two literals because a hex
// escape takes in every hex digit after it, and Ctrl+@ is built with a count because a plain
// literal would end at its zero byte.
INSTANTIATE_TEST_SUITE_P(
    TypedKeys, Sequence,
    testing::Values(SequenceCase{"a", "a", {0x1E61}}, SequenceCase{"A", "A", {0x1E41}},
                    SequenceCase{"1", "1", {0x0231}}, SequenceCase{"!", "!", {0x0221}},
                    SequenceCase{"space", " ", {0x3920}}, SequenceCase{"z", "z", {0x2C7A}},
                    SequenceCase{"backslash", "\\", {0x2B5C}}, SequenceCase{"|", "|", {0x2B7C}},
                    SequenceCase{"?", "?", {0x353F}}, SequenceCase{"~", "~", {0x297E}},
                    SequenceCase{"Ctrl+A", "\x01", {0x1E01}},
                    SequenceCase{"Ctrl+Z", "\x1a", {0x2C1A}},
                    SequenceCase{"Ctrl+C, which ends the program", "\x03", {0x2E03}},
                    SequenceCase{"Ctrl+@", std::string(1, '\0'), {0x0300}},
                    SequenceCase{"Alt+x", "\x1bx", {0x2D00}},
                    SequenceCase{"Alt+1",
                                 "\x1b"
                                 "1",
                                 {0x7800}},
                    SequenceCase{"keypad 0, application mode", "\x1bOp", {0x0B30}},
                    SequenceCase{"keypad 9, application mode", "\x1bOy", {0x0A39}},
                    SequenceCase{"keypad +, application mode", "\x1bOk", {0x0D2B}},
                    SequenceCase{"a word", "Hi!", {0x2348, 0x1769, 0x0221}}),
    test::CaseName());

// A character in code page 437 comes as that byte with scan code 0: \xc3\xa9 is U+00E9, which is
// 0x82 there. One without a place gives no key. The a after the bad input shows that decoding
// picks up again: the overlong form must not pass as a slash, and the cut-off \xc3 must not
// swallow the a. The a stands in its own literal because it would count as a hex digit of the
// escape.
INSTANTIATE_TEST_SUITE_P(NonAsciiText, Sequence,
                         testing::Values(SequenceCase{"e acute", "\xc3\xa9", {0x0082}},
                                         SequenceCase{"German sharp s", "\xc3\x9f", {0x00E1}},
                                         SequenceCase{"pound sign", "\xc2\xa3", {0x009C}},
                                         SequenceCase{"box corner", "\xe2\x95\x94", {0x00C9}},
                                         SequenceCase{"euro sign has no code",
                                                      "\xe2\x82\xac"
                                                      "a",
                                                      {0x1E61}},
                                         SequenceCase{"emoji has no code",
                                                      "\xf0\x9f\x98\x80"
                                                      "a",
                                                      {0x1E61}},
                                         SequenceCase{"stray continuation byte",
                                                      "\x80"
                                                      "a",
                                                      {0x1E61}},
                                         SequenceCase{"overlong slash",
                                                      "\xc0\xaf"
                                                      "a",
                                                      {0x1E61}},
                                         SequenceCase{"surrogate",
                                                      "\xed\xa0\x80"
                                                      "a",
                                                      {0x1E61}},
                                         SequenceCase{"cut-off character",
                                                      "\xc3"
                                                      "a",
                                                      {0x1E61}}),
                         test::CaseName());

// Between 200~ and 201~ the bytes are text, so pasted data cannot press control keys: \x03 and Esc
// are dropped, and \x1b[A leaves [ and A, 0x1A5B and 0x1E41, instead of Up. The end mark must
// still be recognised, or later cursor keys would come out as text. CR LF is one Enter inside a
// paste as well as outside.
INSTANTIATE_TEST_SUITE_P(
    Pastes, Sequence,
    testing::Values(
        SequenceCase{"bracketed paste",
                     "\x1b[200~Hi\r\nyo\x1b[201~",
                     {0x2348, 0x1769, enter, 0x1579, 0x186F}},
        SequenceCase{"Ctrl+C and Esc inside a paste are dropped, the rest is text",
                     "\x1b[200~a\x03\x1b[Ab\x1b[201~",
                     {0x1E61, 0x1A5B, 0x1E41, 0x3062}},
        SequenceCase{"keys after the paste count again", "\x1b[200~\x1b[201~\x1b[A", {up}},
        SequenceCase{"a paste never ended", "\x1b[200~ab", {0x1E61, 0x3062}},
        SequenceCase{
            "plain pasted lines", "ab\r\ncd\n", {0x1E61, 0x3062, enter, 0x2E63, 0x2064, enter}}),
    test::CaseName());

// The keys expected show where decoding picks up again. A sequence with no meaning here is
// swallowed up to and including its final byte, so after a hundred digits the q is lost and only
// the a is typed. 99999999999 does not fit in 32 bits and must not wrap round to a known key. A
// control code breaks the sequence off and is a key itself: \x1b[1\x01q gives Ctrl+A, then q. A
// digit after an intermediate byte ends the sequence too, and is typed.
INSTANTIATE_TEST_SUITE_P(
    Noise, Sequence,
    testing::Values(SequenceCase{"device attributes reply", "\x1b[?1;2cq", {0x1071}},
                    SequenceCase{"unknown final", "\x1b[5zq", {0x1071}},
                    SequenceCase{"unknown tilde number", "\x1b[99~q", {0x1071}},
                    SequenceCase{"huge number", "\x1b[99999999999~q", {0x1071}},
                    SequenceCase{"SGR mouse report", "\x1b[<0;10;5Mq", {0x1071}},
                    SequenceCase{"control code inside a sequence", "\x1b[1\x01q", {0x1E01, 0x1071}},
                    SequenceCase{"endless parameters, then a key",
                                 "\x1b[" + std::string(100, '1') + "qa",
                                 {0x1E61}},
                    SequenceCase{"endless parameters and an intermediate byte end at a digit",
                                 "\x1b[" + std::string(40, '1') + " 5q",
                                 {0x0635, 0x1071}},
                    SequenceCase{"endless parameters ended by a control code",
                                 "\x1b[" + std::string(40, '1') + "\x01",
                                 {0x1E01}},
                    SequenceCase{"endless SS3 parameters, then a key",
                                 "\x1bO" + std::string(100, ';') + "Pa",
                                 {0x1E61}}),
    test::CaseName());

// Esc fed at 100 falls due at exactly 100 + pause_ms: one less still gives nothing, and that
// moment gives the key and clears the deadline.
TEST(LoneEsc, IsHeldBackForAPauseThenGiven) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed("\x1b", 100, keys);
  EXPECT_TRUE(keys.empty());
  // ASSERT leaves the test here, since reading an empty optional on the next line would be
  // undefined.
  ASSERT_TRUE(decoder.deadline().has_value());
  EXPECT_EQ(*decoder.deadline(), 100 + KeyDecoder::pause_ms);
  decoder.expire(100 + KeyDecoder::pause_ms - 1, keys);
  EXPECT_TRUE(keys.empty());
  decoder.expire(100 + KeyDecoder::pause_ms, keys);
  EXPECT_EQ(keys, Keys{esc});
  EXPECT_FALSE(decoder.deadline().has_value());
}

// The pause runs from the newest byte, not from Esc: [ comes at pause_ms - 1, so the expire at
// pause_ms + 10 is only 11 later and must leave the sequence waiting for its A.
TEST(LoneEsc, FollowedWithinThePauseIsASequence) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed("\x1b", 0, keys);
  decoder.feed("[", KeyDecoder::pause_ms - 1, keys);
  decoder.expire(KeyDecoder::pause_ms + 10, keys);
  decoder.feed("A", KeyDecoder::pause_ms + 20, keys);
  EXPECT_EQ(keys, Keys{up});
}

// Once Esc has been given, the decoder is back to plain typing, so [ and A are keys of their own
// instead of the rest of an Up.
TEST(LoneEsc, FollowedAfterThePauseIsEscThenTheKey) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed("\x1b", 0, keys);
  decoder.expire(KeyDecoder::pause_ms, keys);
  decoder.feed("[A", KeyDecoder::pause_ms + 10, keys);
  EXPECT_EQ(keys, (Keys{esc, 0x1A5B, 0x1E41}));
}

// If the empty read restarted the pause, Esc would fall due at 2 * pause_ms - 1 and this expire
// would give nothing.
TEST(LoneEsc, IsNotPostponedByEmptyReads) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed("\x1b", 0, keys);
  decoder.feed("", KeyDecoder::pause_ms - 1, keys);
  decoder.expire(KeyDecoder::pause_ms, keys);
  EXPECT_EQ(keys, Keys{esc});
}

// Nothing typed is lost: the held bytes follow Esc in order as [, 1 and ;, the last being 0x273B.
TEST(LoneEsc, AnIncompleteSequenceTimesOutAsEscAndItsBytes) {
  EXPECT_EQ(decode_at_once("\x1b[1;"), (Keys{esc, 0x1A5B, 0x0231, 0x273B}));
}

// A finished sequence gives its key at once and leaves nothing to wait for.
TEST(Deadline, IsNoneWhileNothingIsHeldBack) {
  KeyDecoder decoder;
  Keys keys;
  decoder.feed("\x1b[A", 0, keys);
  EXPECT_FALSE(decoder.deadline().has_value());
}

}  // namespace
}  // namespace hdy
