/*
 * Checks the money value type: the short text with its coloured suffix, the full grouped text, and
 * the arithmetic and comparisons on the double underneath. Most checks build a value from a
 * literal and compare either its text or getRealValue exactly, so the numbers chosen sit on the
 * edges where cutting, flooring or float precision changes the answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/UnitValue.h"

using game::UnitValue;

namespace {
// Builds the expected short text. The colour tag is there even when the suffix is empty.
std::string Short(const std::string& number, const std::string& suffix) {
  return number + "<color=red>" + suffix + "</color>";
}
}  // namespace

TEST(UnitValue, ShortMoneyTextTable) {
  struct Case {
    double amount;
    std::string number;
    std::string suffix;
  } cases[] = {
      {0, "0", ""},
      {999, "999", ""},
      {1234, "1,234", ""},
      {123456, "123,456", ""},
      {999999, "999,999", ""},
      {1000000, "1.00", "m"},
      {1234567, "1.23", "m"},
      {1999999, "1.99", "m"},
      {123456789, "123.45", "m"},
      {999999999, "999.99", "m"},
      {1000000000, "1.00", "B"},
      {1234567890, "1.23", "B"},
      {1234567890123.0, "1.23", "T"},
      {-1234, "-1,234", ""},
      {-12345, "-12,345", ""},
      {-123456, "-123,456", ""},
      {-1234567, "-1.23", "m"},
      {0.75, "0", ""},
      {1234567.5, "1.23", "m"},
  };
  // Suffixes start at one million; below that all digits are shown, grouped. The two decimals are
  // cut, not rounded, so 1999999 gives 1.99, and a minus sign changes nothing else.
  for (const auto& c : cases) {
    EXPECT_EQ(UnitValue(c.amount).value(), Short(c.number, c.suffix)) << c.amount;
  }
}

TEST(UnitValue, ConstructorsKeepTheirPrecision) {
  // An int keeps 24 significant bits, a long every digit.
  EXPECT_EQ(UnitValue(int32_t{999999999}).value(), Short("1.00", "B"));
  EXPECT_EQ(UnitValue(int64_t{999999999}).value(), Short("999.99", "m"));
  // 2^24 + 1 is the first whole number a float cannot hold, so it drops to 16777216. At 123456789
  // floats lie 8 apart, which gives 123456792.
  EXPECT_EQ(UnitValue(int32_t{16777217}).getRealValue(), 16777216.0);
  EXPECT_EQ(UnitValue(int32_t{123456789}).getRealValue(), 123456792.0);
  EXPECT_EQ(UnitValue(int64_t{16777217}).getRealValue(), 16777217.0);
  EXPECT_EQ(UnitValue(2.5f).getRealValue(), 2.5);
}

TEST(UnitValue, FullTextGroupsEveryDigit) {
  EXPECT_EQ(UnitValue(1234567.8).FullValue(), "1,234,567");
  EXPECT_EQ(UnitValue(-1234567.0).FullValue(), "-1,234,567");
  EXPECT_EQ(UnitValue(12.0).FullValue(), "12");
}

TEST(UnitValue, HugeAmountsStayInFixedPointForm) {
  // 10^15 and above would print in exponent form; the texts keep digits.
  EXPECT_EQ(UnitValue(1e15).FullValue(), "1,000,000,000,000,000");
  // T is the largest suffix, so the number in front of it grows and is grouped itself.
  EXPECT_EQ(UnitValue(2.5e16).value(), Short("25,000.00", "T"));
}

TEST(UnitValue, ArithmeticWithEachOperandKind) {
  UnitValue a(10.0);
  EXPECT_EQ((a + 2.7f).getRealValue(), 12.0);   // a single is floored for + and -
  // Floored, not cut: -2.5 becomes -3 and gives 7, where cutting toward zero would give 8.
  EXPECT_EQ((a + -2.5f).getRealValue(), 7.0);
  EXPECT_EQ((a - 2.5f).getRealValue(), 8.0);
  EXPECT_EQ((a * 2.5f).getRealValue(), 25.0);   // but not for * and /
  EXPECT_EQ((a / 4.0f).getRealValue(), 2.5);
  EXPECT_EQ((a + int64_t{5}).getRealValue(), 15.0);
  EXPECT_EQ((a - UnitValue(3.0)).getRealValue(), 7.0);
  EXPECT_EQ((a * 3).getRealValue(), 30.0);
  // Dividing by an integer zero gives infinity instead of stopping the program, and it compares
  // above the largest 64-bit integer.
  UnitValue inf = UnitValue(5.0) / 0;
  EXPECT_TRUE(std::isinf(inf.getRealValue()));
  EXPECT_TRUE(inf > std::numeric_limits<int64_t>::max());
}

TEST(UnitValue, PowerSquaresRepeatedly) {
  UnitValue a(2.0);
  // The operator squares the value as many times as the exponent says and is not a usual power: 3
  // takes 2 through 4 and 16 to 256, while 0 and negative exponents leave it as it is.
  EXPECT_EQ((a ^ 0).getRealValue(), 2.0);
  EXPECT_EQ((a ^ -3).getRealValue(), 2.0);
  EXPECT_EQ((a ^ 1).getRealValue(), 4.0);
  EXPECT_EQ((a ^ 3).getRealValue(), 256.0);
  EXPECT_EQ((a ^ 2.0f).getRealValue(), 16.0);
  // The fraction costs one more squaring, up to 256, and then multiplies by 1.5.
  EXPECT_EQ((a ^ 2.5f).getRealValue(), 256.0 * 1.5);
}

TEST(UnitValue, ComparisonsAndNotANumber) {
  UnitValue a(5.0);
  EXPECT_TRUE(a > 4);
  EXPECT_TRUE(a >= 5.0f);
  EXPECT_TRUE(a == int64_t{5});
  EXPECT_TRUE(a != UnitValue(6.0));
  UnitValue nan(std::nan(""));
  // Not-a-number follows the usual floating-point rule: every comparison is false except !=.
  EXPECT_FALSE(nan == nan);
  EXPECT_FALSE(nan < 1);
  EXPECT_FALSE(nan >= 1);
  EXPECT_TRUE(nan != 1);
}

TEST(UnitValue, ReverseString) {
  EXPECT_EQ(UnitValue::ReverseString("abc"), "cba");
  EXPECT_EQ(UnitValue::ReverseString(""), "");
}
