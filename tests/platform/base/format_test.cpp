/*
 * Pins down the text that values, numbers and dates turn into, and which texts are accepted when
 * read back. The cases are mostly tables of an input and its expected output, weighted towards
 * rounding, limits and malformed input.
 */
#include "platform/base/format.h"

#include <gtest/gtest.h>

#include "platform/base/date_time.h"
#include "platform/base/math.h"
#include "platform/base/text.h"

namespace platform {
namespace {

// Some rows hide a rule. 2.675f is stored slightly below 2.675, yet F2 gives 2.68, so rounding
// follows the decimal digits. A negative that rounds to zero loses its sign, P multiplies by 100,
// doubled braces become single ones, and a place without an argument stays as written.
TEST(Format, FillsPlacesInTheAmericanWay) {
  const std::tuple<const char*, Value, const char*> cases[] = {{"{0}", 12.5f, "12.5"},
                                                               {"{0}", 0.1f + 0.2f, "0.3"},
                                                               {"{0}", 1e7f, "1E+07"},
                                                               {"{0:00}", 7, "07"},
                                                               {"{0:0.0#}", 1.5, "1.5"},
                                                               {"{0:F2}", 2.675f, "2.68"},
                                                               {"{0:N0}", -1234567, "-1,234,567"},
                                                               {"{0:P0}", 0.456f, "46%"},
                                                               {"{0:P1}", 12.5, "1,250.0%"},
                                                               {"{0:0}", -0.2, "0"},
                                                               {"{{{0}}} {1}", true, "{True} {1}"},
                                                               {"{0}", Vec3(1, 2.26f, 3), "(1.0, 2.3, 3.0)"}};
  for (const auto& [format, value, expected] : cases) EXPECT_EQ(Format(format, {value}), expected) << format;
}

// Halves go to the even neighbour, and a value too large for an int is held at the maximum.
// Parsing does not clamp: 1e99 as a float and 2147483648 as an int are refused.
TEST(Format, RoundsHalvesToEvenAndRefusesWhatIsNoNumber) {
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
  EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
  for (const char* text : {"", "1x", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
  EXPECT_FALSE(ParseInt("2147483648"));
}

TEST(DateTime, ReadsEveryFormThatItWrites) {
  const DateTime moment = *DateTime::FromCalendar({2028, 2, 29, 0, 5, 9});
  EXPECT_EQ(moment.ToString(), "2/29/2028 12:05:09 AM");
  EXPECT_EQ(DateTime().ToString("yyyy-MM-dd HH:mm:ss"), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIso(), "1970-01-01T00:00:00");
  EXPECT_EQ(DateTime::Parse(moment.ToString()), moment);
  EXPECT_EQ(DateTime::Parse(moment.AddSeconds(0.25).ToIso()), moment.AddSeconds(0.25));
  // 03:05:09 at three hours ahead is 00:05:09 in universal time, the same moment.
  EXPECT_EQ(DateTime::Parse("2028-02-29T03:05:09.0000000+03:00"), moment);
  // 2027 is no leap year, so its 29 February does not exist.
  for (const char* text : {"", "2027-02-29", "1/1/2027 25:00", "2027-01-01 junk"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(Text, HandlesCyrillicAndBrokenBytes) {
  EXPECT_EQ(ToUpper("Ёжик ok"), "ЁЖИК OK");
  EXPECT_EQ(ToLower("ЁЖИК OK"), "ёжик ok");
  // 0xFF can never occur in UTF-8 and 0xD0 lacks its second byte; each becomes one replacement
  // character.
  EXPECT_EQ(DecodeUtf8("a\xFF\xD0"), U"a\uFFFD\uFFFD");
  // By plain character codes "B" would come before "a"; here case does not decide.
  EXPECT_LT(CompareText("apple", "Banana"), 0);
}

}  // namespace
}  // namespace platform
