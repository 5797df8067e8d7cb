#include "rules/UnitValue.h"

#include <cmath>

#include "platform/base/TextFormat.h"
#include "platform/base/Utf8.h"

namespace game {

namespace {
// The digits before the point of |v| in the general 15-digit text. Where
// that text switches to exponent form (from 10^15 on, and just below it where
// 15 digits round up to 1E+15) the amount is written in fixed-point form
// instead; tiny fractions in exponent form have no whole part.
std::string IntegerDigits(double v) {
  double m = std::fabs(v);
  std::string t = platform::TextFormat::ToText(m);
  if (t.find('E') != std::string::npos) t = m >= 1.0 ? platform::TextFormat::ToText(m, "F0") : "0";
  size_t dot = t.find('.');
  return dot == std::string::npos ? t : t.substr(0, dot);
}

// Commas before every third digit counted from the right, built from the
// last digit and reversed, as the texts always were.
std::string Group(const std::string& digits) {
  std::string rev;
  int count = 0;
  for (size_t i = digits.size(); i-- > 0;) {
    if (count > 0 && count % 3 == 0) rev += ',';
    rev += digits[i];
    ++count;
  }
  return UnitValue::ReverseString(rev);
}
}  // namespace

std::string UnitValue::ReverseString(const std::string& in_string) {
  std::u32string cps = platform::Utf8::Decode(in_string);
  return platform::Utf8::Encode(std::u32string(cps.rbegin(), cps.rend()));
}

std::string UnitValue::LongToRealMoneyValue(double v) {
  std::string d = IntegerDigits(v);
  size_t n = d.size();
  const char* suffix = "";
  size_t cut = 0;
  if (n >= 13) {
    suffix = "T";
    cut = 12;
  } else if (n >= 10) {
    suffix = "B";
    cut = 9;
  } else if (n >= 7) {
    suffix = "m";
    cut = 6;
  }
  std::string text = v < 0 ? "-" : "";
  if (cut == 0) {
    text += Group(d);
  } else {
    text += Group(d.substr(0, n - cut));
    text += ".";
    text += d.substr(n - cut, 2);  // truncated, not rounded
  }
  text += "<color=red>";
  text += suffix;
  text += "</color>";
  return text;
}

std::string UnitValue::LongToFullRealMoneyValue(double v) {
  return (v < 0 ? "-" : "") + Group(IntegerDigits(v));
}

double UnitValue::Floored(float b) { return std::floor(static_cast<double>(b)); }

UnitValue operator^(const UnitValue& in_value_a, int32_t in_value_b) {
  double q = in_value_a.realValue;
  for (int32_t i = 0; i < in_value_b; ++i) q *= q;
  return UnitValue(q);
}

UnitValue operator^(const UnitValue& in_value_a, float in_value_b) {
  double q = in_value_a.realValue;
  if (in_value_b > 0) {
    int32_t times = static_cast<int32_t>(std::ceil(in_value_b));
    for (int32_t i = 0; i < times; ++i) q *= q;
  }
  double frac = static_cast<double>(in_value_b) - std::floor(static_cast<double>(in_value_b));
  return UnitValue(q + q * frac);
}

}  // namespace game
