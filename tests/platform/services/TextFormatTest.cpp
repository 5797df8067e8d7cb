/*
 * Checks the formatting of numbers and text, and parsing them back, mostly from tables of input
 * and expected result. A formatting case runs through the parameterised FormatTable test, which
 * demands the exact text and no logged error. Malformed formats, argument lists and parsing have
 * tests of their own. The last part builds F3 a second time on digit strings and compares it with
 * the real one on about 3000 doubles. The log is shared, so a test that counts errors clears it
 * before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <ios>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"

using platform::Log;
using platform::TextFormat;

namespace {

struct Case {
  const char* format;
  TextFormat::Arg value;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.format << "\" -> \"" << c.expected << '"'; }

class FormatTable : public testing::TestWithParam<Case> {};

// Rounding of a double has two stages. 1.005 is stored slightly low, becomes 1.00500000000000 at
// 15 digits, and F2 then gives 1.01. A result that rounds to zero loses its minus sign: -0.4 under
// F0 is "0".
TEST_P(FormatTable, GivesTheExpectedText) {
  const Case& c = GetParam();
  Log::Clear();
  EXPECT_EQ(TextFormat::Format(c.format, {c.value}), c.expected);
  EXPECT_EQ(Log::Count(platform::LogLevel::Error), 0);
}

// The magnitude of kLongMin is one more than kLongMax, so an int64_t cannot hold it negated. Under
// D20 its 19 digits gain one zero after the minus sign, as the sign is not counted.
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Default text forms: 7 significant digits for floats, 15 for doubles.
INSTANTIATE_TEST_SUITE_P(DefaultForms, FormatTable, testing::Values(
  Case{"{0}", 240.49998f, "240.5"},
  Case{"{0}", 0.099999994f, "0.09999999"},
  Case{"{0}", 12345678.0f, "1.234568E+07"},
  Case{"{0}", 1234567.0f, "1234567"},
  Case{"{0}", 10000000.0f, "1E+07"},
  Case{"{0}", 16777215.0f, "1.677722E+07"},  // an exact tie at 7 digits rounds away from zero
  Case{"{0}", 0.1f, "0.1"},
  Case{"{0}", -1.5f, "-1.5"},
  Case{"{0}", 1e-5f, "1E-05"},
  Case{"{0}", 0.0f, "0"},
  Case{"{0}", -0.0f, "0"},
  Case{"{0}", 1.0 / 3, "0.333333333333333"},
  Case{"{0}", 2.3000000000000003, "2.3"},
  Case{"{0}", 0.1 + 0.2, "0.3"},
  Case{"{0}", 0.0001, "0.0001"},
  Case{"{0}", 0.00001, "1E-05"},
  Case{"{0}", 0.000123456, "0.000123456"},
  Case{"{0}", 1e15, "1E+15"},
  Case{"{0}", 123456789012345.0, "123456789012345"},
  Case{"{0}", -2.5e-20, "-2.5E-20"},
  Case{"{0}", 1e300, "1E+300"},
  Case{"{0}", 300.0, "300"},
  Case{"{0}", -1200.0f, "-1200"},  // whole numbers take their digits straight
  Case{"{0}", 9999999.0f, "9999999"},
  Case{"{0:F2}", 300.0f, "300.00"},
  Case{"{0:N0}", -1234560.0, "-1,234,560"},
  Case{"{0:E2}", 1500.0, "1.50E+003"},
  Case{"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
  Case{"{0}", std::numeric_limits<float>::infinity(), "Infinity"},
  Case{"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
  Case{"{0}", 0, "0"},
  Case{"{0}", -42, "-42"},
  Case{"{0}", kIntMin, "-2147483648"},
  Case{"{0}", kLongMax, "9223372036854775807"},
  Case{"{0}", kLongMin, "-9223372036854775808"},
  Case{"{0}", true, "True"},
  Case{"{0}", false, "False"},
  Case{"{0}", "text", "text"},
  Case{"{0}", std::string("żółw"), "żółw"}));

// Numeric formats round half away from zero on the 7 or 15 digits.
INSTANTIATE_TEST_SUITE_P(NumericFormats, FormatTable, testing::Values(
  Case{"{0:F2}", 0.125f, "0.13"},
  Case{"{0:F2}", 1.005, "1.01"},
  Case{"{0:F2}", 2.675, "2.68"},
  Case{"{0:F2}", -0.125, "-0.13"},
  Case{"{0:F0}", 2.5, "3"},
  Case{"{0:F0}", -2.5, "-3"},
  Case{"{0:F0}", -0.4, "0"},
  Case{"{0:F1}", 5.0f, "5.0"},
  Case{"{0:F}", 1.0, "1.00"},
  Case{"{0:F3}", 7, "7.000"},
  Case{"{0:F20}", 0.1, "0.10000000000000000000"},
  Case{"{0:N0}", 2.5, "3"},
  Case{"{0:N0}", 1234567, "1,234,567"},
  Case{"{0:N0}", -1234567, "-1,234,567"},
  Case{"{0:N0}", 999, "999"},
  Case{"{0:N0}", 0.5, "1"},
  Case{"{0:N0}", kLongMin, "-9,223,372,036,854,775,808"},
  Case{"{0:N2}", 1234.5, "1,234.50"},
  Case{"{0:N2}", 0.005, "0.01"},
  Case{"{0:N}", 1234, "1,234.00"},
  Case{"{0:N1}", 999999.96, "1,000,000.0"},
  Case{"{0:D2}", 7, "07"},
  Case{"{0:D2}", -3, "-03"},
  Case{"{0:D2}", 123, "123"},
  Case{"{0:D}", 0, "0"},
  Case{"{0:D20}", kLongMin, "-09223372036854775808"},
  Case{"{0:x2}", 255, "ff"},
  Case{"{0:x2}", 5, "05"},
  Case{"{0:X}", -1, "FFFFFFFF"},
  Case{"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
  Case{"{0:P0}", 0.5, "50 %"},
  Case{"{0:P1}", 0.1234, "12.3 %"},
  Case{"{0:P0}", -0.125, "-13 %"},
  Case{"{0:E2}", 12345.678, "1.23E+004"},
  Case{"{0:e3}", -0.00012345, "-1.235e-004"},
  Case{"{0:G}", 1.5, "1.5"},
  Case{"{0:G3}", 12345, "1.23E+04"},
  Case{"{0:R}", 0.1f, "0.1"},
  Case{"{0:R}", 1.0 / 3, "0.33333333333333331"}));

// Custom formats.
INSTANTIATE_TEST_SUITE_P(CustomFormats, FormatTable, testing::Values(
  Case{"{0:0.##}", 1.005, "1.01"},
  Case{"{0:0.##}", 2.0, "2"},
  Case{"{0:0.##}", 2.5, "2.5"},
  Case{"{0:0.##}", 2.675f, "2.68"},
  Case{"{0:0.##}", -1.005, "-1.01"},
  Case{"{0:0.##}", -0.001, "0"},
  Case{"{0:0.##}", 1e-10, "0"},
  Case{"{0:0.##}", 123456789.123, "123456789.12"},
  Case{"{0:0.##}", 5, "5"},
  Case{"{0:0.##}", 0.0, "0"},
  Case{"{0:0.0}", 7, "7.0"},
  Case{"{0:0.0}", 0.05, "0.1"},
  Case{"{0:0.0}", 0.25, "0.3"},
  Case{"{0:0.0}", -0.04, "0.0"},
  Case{"{0:#,0}", 1234567, "1,234,567"},
  Case{"{0:#,0}", 0, "0"},
  Case{"{0:#,0}", -1234, "-1,234"},
  Case{"{0:#,0}", 1234.5f, "1,235"},
  Case{"{0:#,##0.00}", 1234567.891, "1,234,567.89"},
  Case{"{0:0,,}", 1234567890, "1235"},
  Case{"{0:00}", 7, "07"},
  Case{"{0:00}", 123, "123"},
  Case{"{0:#}", 0, ""},
  Case{"{0:0%}", 0.25, "25%"},
  Case{"{0:0.00E+00}", 12345, "1.23E+04"},
  Case{"{0:0.0;(0.0);zero}", -1.25, "(1.3)"},
  Case{"{0:0.0;(0.0);zero}", 0, "zero"},
  Case{"{0:0.0;(0.0);zero}", 1.25, "1.3"},
  Case{"{0:0.0;(0.0);zero}", -0.01, "zero"},
  Case{"{0:'#'0}", 5, "#5"},
  Case{"{0:\\#0}", 5, "#5"},
  Case{"{0:0 pts}", 12, "12 pts"},
  // Formats are for numbers: bools and strings ignore them.
  Case{"{0:0.##}", "abc", "abc"},
  Case{"{0:D2}", true, "True"}));

// Composite layout: indexes, alignment, braces.
INSTANTIATE_TEST_SUITE_P(Composite, FormatTable, testing::Values(
  Case{"Lv.{0}", 5, "Lv.5"},
  Case{"{0}{0}", 1, "11"},
  Case{"{0,5}", 42, "   42"},
  Case{"{0,-5}|", 42, "42   |"},
  Case{"{0,2}", 12345, "12345"},
  Case{"{0,3}", "é", "  é"},  // widths count code points
  Case{"{0,6:0.0}", 3.14159, "   3.1"},
  Case{"{0 , -4 :D2}|", 3, "03  |"},
  Case{"{{{0}}}", 5, "{5}"},
  Case{"{{0}}", 5, "{0}"},
  Case{"100%", 5, "100%"}));

TEST(TextFormat, SeveralArgumentsInAnyOrder) {
  int32_t level = 12;
  // Arguments are picked by index. 40.04f under 0.# rounds to 40.0 and drops the optional decimal,
  // and the % outside the braces is plain text that scales nothing.
  EXPECT_EQ(TextFormat::Format("{1}/{0} ({2:0.#}%)", {level, int64_t{30}, 40.04f}), "30/12 (40%)");
  EXPECT_EQ(TextFormat::Format("{0} {1} {2} {3}", 1, 2.5, std::string("x"), false), "1 2.5 x False");
  // Above the int32_t maximum of 2147483647, so it must be widened without turning negative.
  unsigned count = 3000000000u;
  short small = -7;
  EXPECT_EQ(TextFormat::Format("{0:N0} {1}", count, small), "3,000,000,000 -7");
  EXPECT_EQ(TextFormat::Format("no items"), "no items");
  std::vector<TextFormat::Arg> list{7, "b"};
  EXPECT_EQ(TextFormat::Format("{1}{0}", list), "b7");
}

TEST(TextFormat, MalformedFormatsAreLoggedAndReturnedAsTheyStand) {
  struct Bad {
    const char* format;
    TextFormat::Arg value;
  };
  // The faults are broken braces, indexes without an argument, format letters that are unknown or
  // do not suit the type (D for a float, X for a double), and missing or oversized numbers.
  const Bad cases[] = {
      {"{0", 1},       {"a}", 1},         {"{1}", 1},        {"{x}", 1},     {"{", 1},
      {"{0:D2}", 1.5f}, {"{0:X}", 2.0},   {"{0:Q}", 3},      {"{0,}", 1},    {"{-1}", 1},
      {"{0:0{}", 1},   {"{99999999}", 1}, {"{0,99999999}", 1}, {"ok {0} {", 1},
  };
  for (const Bad& c : cases) {
    Log::Clear();
    // The format comes back whole, with no part filled in: "ok {0} {" breaks at its last brace,
    // and "ok 1 " is not returned.
    EXPECT_EQ(TextFormat::Format(c.format, {c.value}), c.format);
    EXPECT_EQ(Log::Count(platform::LogLevel::Error), 1) << c.format;
    EXPECT_TRUE(Log::Contains(c.format)) << c.format;
  }
}

TEST(TextFormat, ToTextGivesTheDefaultOrAFormattedForm) {
  EXPECT_EQ(TextFormat::ToText(240.49998f), "240.5");
  EXPECT_EQ(TextFormat::ToText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(TextFormat::ToText(true), "True");
  EXPECT_EQ(TextFormat::ToText(int64_t{-5}), "-5");
  EXPECT_EQ(TextFormat::ToText(3.14159, "F2"), "3.14");
  EXPECT_EQ(TextFormat::ToText(255, "x2"), "ff");
  Log::Clear();
  // Format hands back the format string on such an error, whereas ToText falls back to the value's
  // default text.
  EXPECT_EQ(TextFormat::ToText(1.5f, "D2"), "1.5");  // a format a float does not take
  EXPECT_EQ(Log::Count(platform::LogLevel::Error), 1);
}

TEST(TextFormat, FloatTextsReadBackAsTheShownValue) {
  // Any float's default text parses back to within the 7 digits it shows.
  for (float f : {1.1f, 0.3f, 123.456f, 9.999999e-5f, 3.4028235e38f, 1.17549435e-38f}) {
    float back = 0;
    // The largest float shows as 3.402823E+38, rounded down, so it still fits when parsed. The
    // smallest normal one shows as 1.175494E-38, just below the normal range, and must not turn
    // into 0.
    ASSERT_TRUE(TextFormat::TryParseFloat(TextFormat::ToText(f), back)) << f;
    EXPECT_NEAR(back, f, std::fabs(f) * 1e-6f) << TextFormat::ToText(f);
  }
}

// value has 64 bits so that both integer tests can share the type. For a rejected text it is 0,
// which the parser must write to out.
struct IntCase {
  const char* text;
  bool ok;
  int64_t value;
};

TEST(TextFormat, TryParseInt32) {
  // White space is skipped around a number but not inside it, and at most one sign is taken. One
  // step past either 32-bit limit fails instead of wrapping.
  const IntCase cases[] = {
      {"123", true, 123},          {" 42 ", true, 42},           {"\t-7\n", true, -7},
      {"+5", true, 5},             {"-0", true, 0},              {"007", true, 7},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483648LL},
      {"2147483648", false, 0},    {"-2147483649", false, 0},    {"99999999999999999999", false, 0},
      {"", false, 0},              {"   ", false, 0},             {"+", false, 0},
      {"-", false, 0},             {"12a", false, 0},            {"1 2", false, 0},
      {"0x10", false, 0},          {"1.0", false, 0},            {"--1", false, 0},
      {"+-1", false, 0},           {"1,000", false, 0},          {"\xD9\xA1", false, 0},
  };
  for (const IntCase& c : cases) {
    // 99 is not among the expected values, so a parser that left out untouched on failure would be
    // caught.
    int32_t out = 99;
    EXPECT_EQ(TextFormat::TryParseInt(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.value) << '"' << c.text << '"';
  }
}

TEST(TextFormat, TryParseInt64) {
  // 4294967296 is 2^32 and would come out as 0 if cut to 32 bits.
  const IntCase cases[] = {
      {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
      {" -9223372036854775808 ", true, std::numeric_limits<int64_t>::min()},
      {"9223372036854775808", false, 0},
      {"-9223372036854775809", false, 0},
      {"4294967296", true, 4294967296LL},
      {"12 ", true, 12},
      {"1e3", false, 0},
  };
  for (const IntCase& c : cases) {
    int64_t out = 99;
    EXPECT_EQ(TextFormat::TryParseInt(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.value) << '"' << c.text << '"';
  }
}

TEST(TextFormat, TryParseReal) {
  struct RealCase {
    const char* text;
    bool ok;
    double value;
  };
  // Too small and too large differ: 1e-400 is accepted as 0, while 1e400 fails. Commas may group
  // digits but not lead, and a point needs a digit on at least one side.
  const RealCase cases[] = {
      {"3.5", true, 3.5},       {" -2.5e3 ", true, -2500},  {"1,234.5", true, 1234.5},
      {".5", true, 0.5},        {"5.", true, 5},            {"+1E-2", true, 0.01},
      {"0.1", true, 0.1},       {"1e-400", true, 0},        {"1e400", false, 0},
      {"abc", false, 0},        {"", false, 0},             {"1.2.3", false, 0},
      {"1e", false, 0},         {",5", false, 0},           {"1.5x", false, 0},
      {".", false, 0},          {"-", false, 0},            {"1 .5", false, 0},
  };
  for (const RealCase& c : cases) {
    double out = 99;
    EXPECT_EQ(TextFormat::TryParseDouble(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.value) << '"' << c.text << '"';
  }
  double d = 0;
  EXPECT_TRUE(TextFormat::TryParseDouble("NaN", d));
  EXPECT_TRUE(std::isnan(d));
  EXPECT_TRUE(TextFormat::TryParseDouble("-Infinity", d));
  EXPECT_EQ(d, -std::numeric_limits<double>::infinity());

  float f = 0;
  // 16777217 is 2^24 + 1, which a float cannot hold. It lies midway between 16777216 and 16777218
  // and goes to the even neighbour.
  EXPECT_TRUE(TextFormat::TryParseFloat("16777217", f));
  EXPECT_EQ(f, 16777216.0f);
  EXPECT_TRUE(TextFormat::TryParseFloat("0.1", f));
  EXPECT_EQ(f, 0.1f);
  // Fits a double but is above the float maximum of about 3.4028e38. f held 0.1 before, so the 0
  // shows that a failure writes it.
  EXPECT_FALSE(TextFormat::TryParseFloat("3.5e38", f));
  EXPECT_EQ(f, 0.0f);
  EXPECT_TRUE(TextFormat::TryParseFloat("1e-50", f));
  EXPECT_EQ(f, 0.0f);
}

}  // namespace

namespace {
// Rounds the digit string half up (on the magnitude) to its first `keep`
// digits, the rest set to zero; a carry out of the front adds a digit.
void RoundDigitsAt(std::string& digits, size_t keep, size_t& intLen) {
  if (keep >= digits.size()) return;
  // Must be read before the loop below turns this digit into '0'.
  const bool up = digits[keep] >= '5';
  for (size_t i = keep; i < digits.size(); ++i) digits[i] = '0';
  if (!up) return;
  // The carry runs left over nines. "2675" with keep 3 becomes "2680", while "9996" with keep 3
  // turns into "0000" and leaves i at 0.
  size_t i = keep;
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    // "0000" becomes "10000" and intLen grows with it, so 9.996 reads as 10.000 and not as 1.0000.
    digits.insert(digits.begin(), '1');
    ++intLen;
  } else {
    ++digits[i - 1];
  }
}

// The F3 text of a positive double in [1e-3, 1e6) worked out from its exact
// decimal expansion: 15 significant digits first (a double's precision),
// then three decimals, each rounded half away from zero.
std::string ExactF3(double v) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%.120f", v);  // exact: such a double has at most 62 decimals
  std::string text(buf);
  const size_t point = text.find('.');
  size_t intLen = point;
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  // Leading zeros are not significant: 0.0015 gives "00015...", so the 15 digits are counted from
  // index 3.
  const size_t first = digits.find_first_not_of('0');
  // This must come before the rounding to decimals. 1.0005 is stored as about 1.00049999999999994.
  // At 15 digits it is 1.00050000000000, and three decimals then give 1.001; rounding straight to
  // three would give 1.000.
  RoundDigitsAt(digits, first + 15, intLen);
  // Uses intLen as the first rounding left it, since a carry may have added a whole digit.
  RoundDigitsAt(digits, intLen + 3, intLen);
  std::string whole = digits.substr(0, intLen);
  // Keeps at least one digit: for "0" the search finds nothing, and the cap of size - 1 erases
  // none.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  return whole + "." + digits.substr(intLen, 3);
}
}  // namespace

// Fixed forms of doubles near and far from their rounding ties give the
// digits the exact binary value rounds to, as a decimal long hand does.
TEST(TextFormat, FixedFormsRoundTheExactValueHalfAwayFromZero) {
  std::vector<double> values;
  // A fixed start makes a failure repeatable. It must not be 0, because xorshift would stay there.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int i = 0; i < 1500; ++i) {
    // n runs from 0 to 99999999, so the ties reach from 0.0005 to 99999.9995.
    const double n = double(next() % 100000000);
    values.push_back((n + 0.5) / 1000.0);                     // three-decimal ties, as near as a double comes
    // The shift leaves 53 bits, which a double holds exactly. Scaled by 2^-53 they fall in [0, 1),
    // so values run from 0.001 to just over 100000.
    values.push_back(1e-3 + double(next() >> 11) * 0x1p-53 * 1e5);  // anywhere in the range
  }
  for (double v : {0.0005, 0.0015, 1.0005, 2.6745, 999.9995, 123456.7895, 0.001, 999999.9994})
    values.push_back(v);
  for (double v : values) {
    ASSERT_EQ(TextFormat::Format("{0:F3}", {v}), ExactF3(v)) << std::hexfloat << v;
    // The sign can simply be put in front because even the smallest value, 0.0005, rounds to
    // 0.001; a zero result would carry no minus sign.
    ASSERT_EQ(TextFormat::Format("{0:F3}", {-v}), "-" + ExactF3(v)) << std::hexfloat << v;
  }
}
