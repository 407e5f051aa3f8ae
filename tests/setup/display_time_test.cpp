// The display time's arithmetic: a decimal-fraction reading, single precision, truncation.
#include "config/display_time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hdy {
namespace {

// An empty ms means the text is refused, which is distinct from any stored time.
struct TimeText {
  const char* text;
  std::optional<uint16_t> ms;
};

class DisplayTimeText : public ::testing::TestWithParam<TimeText> {};

TEST_P(DisplayTimeText, GivesTheMillisecondsOrRefuses) {
  EXPECT_EQ(display_ms_from_text(GetParam().text), GetParam().ms) << GetParam().text;
}

// Single precision holds 0.7 slightly below its true value, so a thousand times it falls just
// short of 700 and truncates to 699. A second stop ends the number, making "1..5" one second.
// Values under 0.1 or over 15.0 are refused, as is a stop with no digits.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTimeText,
    ::testing::Values(TimeText{"0.5", 500}, TimeText{"15", 15000}, TimeText{"15.0", 15000},
                      TimeText{"0.1", 100}, TimeText{".1", 100}, TimeText{"0.7", 699},
                      TimeText{"2.3", 2299}, TimeText{"1..5", 1000}, TimeText{"1.", 1000},
                      TimeText{"007", 7000}, TimeText{".", std::nullopt},
                      TimeText{"..", std::nullopt}, TimeText{"0", std::nullopt},
                      TimeText{"0.05", std::nullopt}, TimeText{"0.09", std::nullopt},
                      TimeText{"15.1", std::nullopt}, TimeText{"9999", std::nullopt}));

// Single precision stores some tenths a millisecond low; the value column still shows them as
// typed.
TEST(DisplayTime, FiftyEightOfTheHundredAndFiftyTenthsStoreOneMillisecondLow) {
  int low = 0;
  // Counts in whole tenths so the expected value has no rounding of its own: 7 becomes "0.7" and
  // 150 becomes "15.0".
  for (int tenths = 1; tenths <= 150; ++tenths) {
    const std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    const std::optional<uint16_t> ms = display_ms_from_text(text.c_str());
    ASSERT_TRUE(ms.has_value()) << text;
    ASSERT_GE(*ms, tenths * 100 - 1) << text;
    // The comparison adds 1 when true; 0.7 s, stored as 699, is one of those counted.
    low += *ms == tenths * 100 - 1;
  }
  EXPECT_EQ(low, 58);
}

}  // namespace
}  // namespace hdy
