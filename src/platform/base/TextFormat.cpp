/*
 * Fills the {index,alignment:format} items of a text, formats single values and parses numbers.
 * Finite numbers, except in hexadecimal, go through a decimal form: FromInteger or FromReal
 * extracts the digits, RoundNumber cuts them to the places wanted, and a layout helper writes
 * them. FormatNumber chooses the route, sending one letter with up to two digits to the standard
 * formats and other non-empty text to FormatCustom. The standard layout helpers do not round, so
 * rounding has to come first. A format that does not apply comes back as nullopt, and the public
 * methods log it.
 */
#include "platform/base/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"

namespace platform {

namespace {

// Decimal digits a float or a double is shown with by default; the round-trip paths below ask for
// 9 and 17 instead.
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;
// Alignment widths and argument indexes at or above this are format errors.
constexpr int kMaxComposite = 1000000;

// A number as decimal digits: value = 0.d1d2d3... * 10^scale. Digits carry no
// leading or trailing zeros; zero has no digits.
struct Number {
  bool negative = false;
  std::string digits;
  int scale = 0;
  int precision = 0;  // significant digits the source type holds
  bool integer = false;

  // Past the last digit this gives '\0', which the layout helpers test as "no digit left" and turn
  // into a '0' or nothing.
  char At(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

// Scale stays as it is, because trailing zeros do not change 0.d1d2d3...: 1200 is held as "12"
// with scale 4. Once no digit is left the number is zero, and scale goes back to 0.
void TrimZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

Number FromInteger(int64_t v) {
  Number n;
  n.integer = true;
  n.negative = v < 0;
  // Negating in unsigned arithmetic also works for the most negative int64_t, whose magnitude does
  // not fit in the signed type.
  uint64_t mag = n.negative ? (~static_cast<uint64_t>(v) + 1) : static_cast<uint64_t>(v);
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, mag);
  n.digits.assign(buf, r.ptr);
  n.scale = static_cast<int>(n.digits.size());
  TrimZeros(n);
  return n;
}

// Scientific digits of |v| with `sig` significant digits as printf gives
// them (correctly rounded): fills digits and returns the decimal exponent.
int PrintScientific(double v, int sig, std::string& digits) {
  // to_chars prints the exact value correctly rounded, as printf does, and
  // several times faster; the short prints (every shown number) use the stack.
  char small[96];
  std::vector<char> large;
  char* buf = small;
  size_t size = sizeof small;
  // The 32 extra bytes hold the point and the exponent, so up to 64 digits fit on the stack. Only
  // the 780-digit print of FromReal needs the heap.
  if (static_cast<size_t>(sig) + 32 > size) {
    large.resize(static_cast<size_t>(sig) + 32);
    buf = large.data();
    size = large.size();
  }
  // One digit stands before the point, so sig - 1 are asked for after it.
  auto printed = std::to_chars(buf, buf + size, v, std::chars_format::scientific, sig - 1);
  std::string_view s(buf, static_cast<size_t>(printed.ptr - buf));
  digits.clear();
  size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] >= '0' && s[i] <= '9') digits += s[i];
  int exp = 0;
  // from_chars does not accept a leading '+', so that sign is stepped over; a '-' is left for it
  // to read.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp);
  return exp;
}

// |v| (finite, non-zero) to `precision` significant digits, rounding half away
// from zero on the exact binary value. printf alone rounds exact ties to even,
// so 25 guard digits decide, and only a guard of "5000..." (a tie or nearly
// one) needs the full exact expansion.
Number FromReal(double v, int precision) {
  Number n;
  n.precision = precision;
  n.negative = std::signbit(v);
  // Zero returns without digits but keeps the sign of -0.0; RoundNumber or FormatCustom clears
  // that sign before anything is written.
  if (v == 0.0) return n;
  double mag = std::fabs(v);
  // A whole number of at most `precision` digits is its own rounding: its
  // digits straight (shown counters and hit points, every frame).
  if (mag < 1e15 && mag == std::floor(mag)) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(mag));
    // A float holding 12345678 has eight digits against a precision of 7, so it goes on to the
    // rounding path below.
    if (r.ptr - buf <= precision) {
      n.digits.assign(buf, r.ptr);
      n.scale = static_cast<int>(n.digits.size());
      TrimZeros(n);
      return n;
    }
  }
  std::string digits;
  int exp = PrintScientific(mag, precision + 25, digits);
  std::string_view guard = std::string_view(digits).substr(static_cast<size_t>(precision));
  // A value just under a tie, with 4999... running past the 25 guard digits, also prints as a 5
  // and zeros. Its exact digits start with 4, so the second print makes it round down.
  if (guard[0] == '5' && guard.find_first_not_of('0', 1) == std::string_view::npos) {
    exp = PrintScientific(mag, 780, digits);  // exact: a double has at most 767 significant digits
    // The view has to be taken again because PrintScientific refilled the string it pointed into.
    guard = std::string_view(digits).substr(static_cast<size_t>(precision));
  }
  bool up = guard[0] >= '5';
  digits.resize(static_cast<size_t>(precision));
  if (up) {
    // The carry runs left through the 9s. With three digits kept, 2996 becomes 300; 9996 becomes
    // 000, then 100 with the exponent one higher.
    int i = precision - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      digits[static_cast<size_t>(i)]++;
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exp;
    }
  }
  n.digits = digits;
  // The exponent belongs to the form d.ddd and scale to 0.dddd, hence the one more: 12.3 is 1.23e1
  // but 0.123 * 10^2.
  n.scale = exp + 1;
  TrimZeros(n);
  return n;
}

// Keeps `pos` digits (counted from the first significant one), rounding half
// away from zero on the digits held. A result of zero loses its sign.
void RoundNumber(Number& n, int pos) {
  // A pos of zero or less is legal. At two decimals 0.005 is "5" with scale -2, so pos is 0 and
  // the carry makes it "1" with scale -1, which is 0.01. For 0.0005 pos is -1, and the result is
  // zero.
  int i = 0;
  int size = static_cast<int>(n.digits.size());
  while (i < pos && i < size) ++i;
  if (i == pos && i < size && n.digits[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      n.digits[static_cast<size_t>(i - 1)]++;
    } else {
      n.scale++;
      n.digits = "1";
      i = 1;
    }
  } else {
    while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '0') --i;
  }
  // The steps above moved i back over 9s that carried or zeros that ended the kept part, so the
  // cut leaves the digits without trailing zeros.
  n.digits.resize(static_cast<size_t>(std::max(i, 0)));
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

// A value of 5 with two digits and a positive sign gives E+05, and -12 with three digits gives
// E-012. A negative value shows its sign whatever positiveSign says.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  std::string d = std::to_string(value);
  if (static_cast<int>(d.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - d.size(), '0');
  out += d;
}

void FormatGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  // The switch to an exponent depends on scale alone: 0.00012 has scale -3 and is written out,
  // while 0.000012 has scale -4 and becomes 1.2E-05.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t cur = 0;
  if (digPos > 0) {
    do {
      // Digits may run out before the point is reached; "12" with scale 4 gets two zeros here to
      // make 1200.
      out += n.At(cur) ? n.digits[cur++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  // The point is written only when digits remain, so whole numbers end without one. A negative
  // digPos is the number of zeros between the point and the first digit.
  if (n.At(cur) || digPos < 0) {
    out += '.';
    while (digPos < 0) {
      out += '0';
      ++digPos;
    }
    while (n.At(cur)) out += n.digits[cur++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Expects a number already rounded to `decimals` places, since digits past them are simply not
// written. 1234.5 with two decimals and grouping gives 1,234.50.
void FormatFixed(std::string& out, const Number& n, int decimals, bool group) {
  int digPos = n.scale;
  size_t cur = 0;
  if (digPos > 0) {
    std::string whole;
    while (digPos > 0) {
      whole += n.At(cur) ? n.digits[cur++] : '0';
      --digPos;
    }
    if (group) {
      for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in when the digits still to come are a multiple of three: for 1234 that is
        // after the 1.
        if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
        out += whole[i];
      }
    } else {
      out += whole;
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    if (digPos < 0) {
      int zeros = std::min(-digPos, decimals);
      out.append(static_cast<size_t>(zeros), '0');
      decimals -= zeros;
    }
    while (decimals-- > 0) out += n.At(cur) ? n.digits[cur++] : '0';
  }
}

// Here `digits` counts the digit before the point too, so a value of 1 writes no point at all.
void FormatScientific(std::string& out, const Number& n, int digits, char expChar) {
  size_t cur = 0;
  out += n.At(cur) ? n.digits[cur++] : '0';
  if (digits != 1) out += '.';
  while (--digits > 0) out += n.At(cur) ? n.digits[cur++] : '0';
  // Zero has scale 0, which would show as exponent -1 without this case.
  int e = n.digits.empty() ? 0 : n.scale - 1;
  AppendExponent(out, e, expChar, 3, true);
}

// Start of section `section` (0 positive, 1 negative, 2 zero) of a custom
// format; 0 when it does not exist or is empty.
size_t FindSection(std::string_view f, int section) {
  // Returning 0 sends the caller to the first section, which therefore also serves negatives and
  // zeros that have no section of their own.
  if (section == 0) return 0;
  size_t src = 0;
  while (true) {
    if (src >= f.size()) return 0;
    char ch = f[src++];
    switch (ch) {
      case '\'':
      case '"':
        // Quoted text is skipped so that a ';' inside it does not end a section; a backslash
        // protects the next character in the same way.
        while (src < f.size() && f[src++] != ch) {
        }
        break;
      case '\\':
        if (src < f.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        // An empty section counts as absent: in "0;;z" a negative number falls back to the first
        // section, while zero still finds "z".
        if (src < f.size() && f[src] != ';') return src;
        return 0;
      default:
        break;
    }
  }
}

// Matches the three UTF-8 bytes of the per mille sign. `at` must not lie past the end, where
// substr throws; callers test src < f.size() first.
bool IsPerMille(std::string_view f, size_t at) { return f.substr(at, 3) == "\xE2\x80\xB0"; }

// A custom numeric format ("0.##", "#,0", "0.0;-0.0;zero", ...): digit
// placeholders, point, groups, scaling commas, percent, exponent and sections.
std::string FormatCustom(Number n, std::string_view f) {
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount = 0, scaleAdjust;
  bool scientific, thousandSeps;
  size_t section = FindSection(f, n.digits.empty() ? 2 : (n.negative ? 1 : 0));
  size_t src;

  // A second round happens only when rounding leaves zero and zero has a different section. With
  // "0.00;(0.00);zero", -0.004 starts in the second section, loses its digit and is then written
  // by the third. The digits are empty by then, so the loop ends.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandSeps = false;
    scaleAdjust = 0;
    src = section;
    while (src < f.size() && f[src] != ';') {
      if (IsPerMille(f, src)) {
        scaleAdjust += 3;
        src += 3;
        continue;
      }
      char ch = f[src++];
      switch (ch) {
        case '#':
          digitCount++;
          break;
        case '0':
          // firstDigit is the number of placeholders before the first '0', and lastDigit the
          // number up to and including the last one.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          digitCount++;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas at the same digit count add up as scaling, and a later comma further on proves
          // the earlier one was for grouping. "0,," turns 12345678 into 12; "#,0," both groups and
          // divides, turning 1234567 into 1,235.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                thousandCount++;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (src < f.size() && f[src++] != ch) {
          }
          break;
        case '\\':
          if (src < f.size()) src++;
          break;
        case 'E':
        case 'e':
          // The letter is an exponent only before a '0', or a sign and a '0'. Otherwise it is
          // ordinary text.
          if ((src < f.size() && f[src] == '0') ||
              (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < f.size() && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point divide by 1000 each.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // digitCount - decimalPos is the number of decimal placeholders. For 12.345 in "0.##" that
      // gives 2 + 2 = 4 digits, so 12.35. With an exponent, the placeholders on both sides of the
      // point count as significant digits.
      int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.digits.empty()) {
        size_t zeroSection = FindSection(f, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Both become positions relative to the point. "#00.0#" gives firstDigit 2, at least two whole
  // digits, and lastDigit -1, at least one decimal.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos counts down to 0 at the point. adjust compares the number's whole digits with the
    // placeholders: 1234 in "0" gives 3 digits too many, and 7 in "000" gives -2, two placeholders
    // without a digit.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }
  src = section;

  // Digit positions after which a group separator goes, nearest the point last.
  std::vector<int> sepPos;
  if (thousandSeps) {
    // A negative adjust takes the unfilled placeholders off again, so separators follow the digits
    // really shown: 7 in "#,##0" gets none, while firstDigit still counts forced zeros.
    int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    int numDigits = std::max(firstDigit, totalDigits);
    for (int g = 3; numDigits > g; g += 3) sepPos.push_back(g);
  }
  int sepCtr = static_cast<int>(sepPos.size()) - 1;

  std::string out;
  // A negative number reaches the first section only when it has no section of its own; a section
  // of its own has to write its sign itself.
  if (n.negative && section == 0) out += '-';
  bool decimalWritten = false;
  size_t cur = 0;
  auto emitDigit = [&](char d) {
    out += d;
    // Reads digPos before the caller lowers it, so the order of emitDigit and digPos-- matters.
    // For seven digits the first separator is due at digPos 7, right after the leading digit.
    if (thousandSeps && digPos > 1 && sepCtr >= 0 && digPos == sepPos[static_cast<size_t>(sepCtr)] + 1) {
      out += ',';
      sepCtr--;
    }
  };

  while (src < f.size() && f[src] != ';') {
    if (IsPerMille(f, src)) {
      out += "\xE2\x80\xB0";
      src += 3;
      continue;
    }
    char ch = f[src++];
    // The point is in this list for formats such as ".00", which have no placeholder before it:
    // 12.5 still writes its 12 here.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than placeholders: all go before the first one.
      while (adjust > 0) {
        emitDigit(n.At(cur) ? n.digits[cur++] : '0');
        digPos--;
        adjust--;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char d;
        // No digit of the number belongs to this place yet. A zero is written from the first '0'
        // placeholder on, and after the point as well, where digPos is 0 or less: 0.05 in "0.##"
        // keeps its inner zero.
        if (adjust < 0) {
          adjust++;
          d = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Once the digits have run out, zeros continue only as far as the last '0' placeholder.
          d = n.At(cur) ? n.digits[cur++] : (digPos > lastDigit ? '0' : '\0');
        }
        if (d) emitDigit(d);
        digPos--;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // A point needs something after it, either a forced decimal or a remaining digit, so 3 in
        // "0.##" prints as 3.
        if (lastDigit < 0 || (decimalPos < digitCount && n.At(cur))) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) out += f[src++];
        if (src < f.size()) src++;
        break;
      case '\\':
        if (src < f.size()) out += f[src++];
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int i = 0;
        if (scientific) {
          if (src < f.size() && f[src] == '0') {
            i++;
          } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
            positiveSign = true;
          } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
          } else {
            out += ch;
            break;
          }
          while (++src < f.size() && f[src] == '0') i++;
          if (i > 10) i = 10;
          // The whole-number placeholders share out the magnitude: 1234 in "00.0E+0" keeps 123,
          // and 4 - 2 gives 12.3E+2.
          int e = n.digits.empty() ? 0 : n.scale - decimalPos;
          AppendExponent(out, e, ch, i, positiveSign);
          // Only the first exponent is expanded; later ones are copied as text by the branch
          // below.
          scientific = false;
        } else {
          out += ch;
          if (src < f.size()) {
            if (f[src] == '+' || f[src] == '-') out += f[src++];
            while (src < f.size() && f[src] == '0') out += f[src++];
          }
        }
        break;
      }
      default:
        out += ch;
        break;
    }
  }
  return out;
}

// Formats one number; nullopt when the format does not apply (logged by the caller).
std::optional<std::string> FormatNumber(const TextFormat::Arg::Value& v, std::string_view f) {
  bool isFloat = std::holds_alternative<float>(v);
  bool isReal = isFloat || std::holds_alternative<double>(v);
  double real = 0;
  int64_t whole = 0;
  if (isReal) {
    real = isFloat ? double(std::get<float>(v)) : std::get<double>(v);
    if (std::isnan(real)) return std::string("NaN");
    if (std::isinf(real)) return std::string(real > 0 ? "Infinity" : "-Infinity");
  } else {
    whole = std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : std::get<int64_t>(v);
  }
  int basePrecision = isFloat ? kFloatPrecision : kDoublePrecision;

  // Standard format: one letter and up to two digits.
  char letter = 0;
  // -1 means that no digits were given, and the formats then use their own defaults.
  int digits = -1;
  if (f.empty()) {
    letter = 'G';
  } else if (((f[0] | 0x20) >= 'a' && (f[0] | 0x20) <= 'z') && f.size() <= 3 &&
             std::all_of(f.begin() + 1, f.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    letter = f[0];
    if (f.size() > 1) std::from_chars(f.data() + 1, f.data() + f.size(), digits);
  }

  auto number = [&](int precision) {
    if (!isReal) return FromInteger(whole);
    return FromReal(real, precision);
  };

  if (!letter) return FormatCustom(number(basePrecision), f);

  std::string out;
  char upper = static_cast<char>(letter & ~0x20);
  switch (upper) {
    case 'G': {
      int precision = basePrecision;
      // More digits than the default need a longer extraction from the binary value, because those
      // FromReal has dropped cannot be recovered.
      if (isReal && digits > basePrecision) precision = isFloat ? 9 : 17;
      Number n = number(precision);
      // An int64_t has at most 19 digits, so plain G writes integers without an exponent. G2 on
      // 1234 gives 1.2E+03, and G0 acts like G.
      int maxDigits = digits >= 1 ? digits : (isReal ? basePrecision : 19);
      RoundNumber(n, maxDigits);
      if (n.negative) out += '-';
      FormatGeneral(out, n, maxDigits, upper == letter ? 'E' : 'e');
      return out;
    }
    case 'R': {
      if (!isReal) return FormatNumber(v, "G");
      // The shortest of the type's usual digits or its round-trip digits.
      int precision = basePrecision;
      Number n = number(precision);
      // The digits are read back to see whether they give the same value. 0.1 passes with one
      // digit; 0.1 + 0.2 shortens to 0.3 at 15 digits, fails and is extracted again with 17.
      std::string probe = (n.negative ? "-0." : "0.") + (n.digits.empty() ? std::string("0") : n.digits) + "e" +
                          std::to_string(n.scale);
      bool same;
      if (isFloat) {
        float back = 0;
        std::from_chars(probe.data(), probe.data() + probe.size(), back);
        same = back == std::get<float>(v);
      } else {
        double back = 0;
        std::from_chars(probe.data(), probe.data() + probe.size(), back);
        same = back == real;
      }
      if (!same) precision = isFloat ? 9 : 17, n = number(precision);
      RoundNumber(n, precision);
      if (n.negative) out += '-';
      FormatGeneral(out, n, precision, 'E');
      return out;
    }
    case 'F':
    case 'N': {
      // Digits past the type's precision come out as zeros: a float holding 123456792 prints as
      // 123456800 with F0.
      Number n = number(basePrecision);
      if (digits < 0) digits = 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += '-';
      FormatFixed(out, n, digits, upper == 'N');
      return out;
    }
    case 'E': {
      if (digits < 0) digits = 6;
      int precision = basePrecision;
      // E shows one digit more than the number given, so >= already asks for the longer
      // extraction.
      if (isReal && digits >= basePrecision) precision = isFloat ? 9 : 17;
      Number n = number(precision);
      RoundNumber(n, digits + 1);
      if (n.negative) out += '-';
      FormatScientific(out, n, digits + 1, letter);
      return out;
    }
    case 'P': {
      Number n = number(basePrecision);
      if (digits < 0) digits = 2;
      // Moving the scale multiplies by 100 without floating-point error: 0.125 becomes 12.50 %.
      if (!n.digits.empty()) n.scale += 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += '-';
      FormatFixed(out, n, digits, true);
      out += " %";
      return out;
    }
    case 'D': {
      if (isReal) return std::nullopt;
      Number n = FromInteger(whole);
      std::string mag = n.digits.empty() ? "0" : n.digits;
      // Puts back the zeros that TrimZeros removed: 1200 arrives as "12" with scale 4 and gets
      // two.
      mag.append(static_cast<size_t>(n.scale) > mag.size() ? static_cast<size_t>(n.scale) - mag.size() : 0, '0');
      if (n.negative) out += '-';
      // Padding counts digits only and goes after the sign, so -42 with D5 is -00042.
      if (digits > static_cast<int>(mag.size())) out.append(static_cast<size_t>(digits) - mag.size(), '0');
      out += mag;
      return out;
    }
    case 'X': {
      if (isReal) return std::nullopt;
      // Two's complement of the value's own width.
      uint64_t bits = std::holds_alternative<int32_t>(v) ? uint64_t(uint32_t(std::get<int32_t>(v)))
                                                          : static_cast<uint64_t>(whole);
      char buf[20];
      auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
      std::string hex(buf, r.ptr);
      // The case of the letter sets the case of the digits: 255 is 00FF with X4 and 00ff with x4.
      if (upper == letter) std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) {
          return static_cast<char>(c >= 'a' && c <= 'f' ? c - 32 : c);
        });
      if (digits > static_cast<int>(hex.size())) out.append(static_cast<size_t>(digits) - hex.size(), '0');
      out += hex;
      return out;
    }
    default:
      return std::nullopt;
  }
}

// Booleans and strings ignore the format, so nullopt can come only from a number.
std::optional<std::string> FormatArg(const TextFormat::Arg& arg, std::string_view f) {
  const auto& v = arg.value();
  if (const bool* b = std::get_if<bool>(&v)) return std::string(*b ? "True" : "False");
  if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  return FormatNumber(v, f);
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsWhite(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsWhite(t.back())) t.remove_suffix(1);
  return t;
}

template <typename T>
bool ParseInteger(std::string_view text, T& out) {
  // Failure leaves out at 0, not at the caller's earlier value.
  out = 0;
  std::string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return false;
  // Accumulate towards the sign so that the most negative value fits.
  T value = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    int d = c - '0';
    if (negative) {
      // The limit moves with the digit. For int32_t, -214748364 may still take an 8, which gives
      // the minimum, but a 9 makes the limit -214748363 and the text is refused.
      if (value < (std::numeric_limits<T>::min() + d) / 10) return false;
      value = static_cast<T>(value * 10 - d);
    } else {
      if (value > (std::numeric_limits<T>::max() - d) / 10) return false;
      value = static_cast<T>(value * 10 + d);
    }
  }
  out = value;
  return true;
}

// Folding with 0x20 also equates pairs such as '@' and '`', so one side must be plain letters, as
// in both calls here.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return (x | 0x20) == (y | 0x20); });
}

// Digits before the point of a cleaned number text once its exponent is
// applied ("-0.00123e4" is 12.3: 2), saturated; 0 for zero.
int64_t DecimalMagnitude(std::string_view t) {
  int64_t lead = 0;
  bool seenPoint = false, seenDigit = false;
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
    if (t[i] == '.') {
      seenPoint = true;
    } else if (!seenDigit && t[i] == '0') {
      // Zeros after the point and before the first other digit move the magnitude below zero.
      if (seenPoint) --lead;
    } else if (!seenDigit) {
      seenDigit = true;
      if (!seenPoint) lead = 1;
    } else if (!seenPoint) {
      ++lead;
    }
  }
  if (!seenDigit) return 0;
  int64_t exp = 0;
  if (i < t.size()) {
    ++i;
    bool neg = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    // The cap keeps a very long exponent from overflowing the sum.
    for (; i < t.size(); ++i) exp = std::min<int64_t>(exp * 10 + (t[i] - '0'), 1000000000);
    if (neg) exp = -exp;
  }
  return lead + exp;
}

template <typename T>
bool ParseReal(std::string_view text, T& out) {
  out = 0;
  std::string_view t = Trim(text);
  if (EqualsNoCase(t, "NaN")) {
    out = std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  std::string clean;
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    if (t[i] == '-') clean += '-';
    ++i;
  }
  std::string_view body = t.substr(i);
  if (EqualsNoCase(body, "Infinity")) {
    out = clean.empty() ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
    return true;
  }
  bool anyDigit = false;
  // Whole part: digits, with group commas between them.
  while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || (t[i] == ',' && anyDigit))) {
    // Comma positions are not checked beyond needing a digit before them: "1,2,3" reads as 123,
    // while ",5" fails.
    if (t[i] != ',') clean += t[i], anyDigit = true;
    ++i;
  }
  if (i < t.size() && t[i] == '.') {
    clean += t[i++];
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') clean += t[i++], anyDigit = true;
  }
  if (!anyDigit) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    clean += t[i++];
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
    bool expDigit = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') clean += t[i++], expDigit = true;
    if (!expDigit) return false;
  }
  if (i != t.size()) return false;
  T value = 0;
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (r.ptr != clean.data() + clean.size()) return false;
  if (r.ec == std::errc::result_out_of_range) {
    // Too small reads as zero; too large fails.
    if (DecimalMagnitude(clean) > 0) return false;
    value = clean[0] == '-' ? -T(0) : T(0);
  } else if (r.ec != std::errc()) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace

std::string TextFormat::Format(std::string_view format, std::span<const Arg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t pos = 0;
  // A failure drops the output built so far and returns the format text unchanged.
  auto fail = [&](std::string_view why) {
    Log::Errorf("TextFormat: {} in format \"{}\"", why, format);
    return std::string(format);
  };
  while (pos < format.size()) {
    char ch = format[pos++];
    if (ch == '}') {
      if (pos < format.size() && format[pos] == '}') {
        out += '}';
        ++pos;
        continue;
      }
      return fail("a stray '}'");
    }
    if (ch != '{') {
      out += ch;
      continue;
    }
    if (pos < format.size() && format[pos] == '{') {
      out += '{';
      ++pos;
      continue;
    }
    // {index[,alignment][:format]}
    auto isDigit = [&](size_t at) { return at < format.size() && format[at] >= '0' && format[at] <= '9'; };
    auto skipSpaces = [&] {
      while (pos < format.size() && format[pos] == ' ') ++pos;
    };
    if (!isDigit(pos)) return fail("a '{' without an argument index");
    int index = 0;
    while (isDigit(pos)) {
      index = index * 10 + (format[pos++] - '0');
      // Testing inside the loop stops a long run of digits before the int can overflow.
      if (index >= kMaxComposite) return fail("an argument index too large");
    }
    skipSpaces();
    int width = 0;
    bool left = false;
    if (pos < format.size() && format[pos] == ',') {
      ++pos;
      skipSpaces();
      if (pos < format.size() && format[pos] == '-') left = true, ++pos;
      if (!isDigit(pos)) return fail("an alignment without digits");
      while (isDigit(pos)) {
        width = width * 10 + (format[pos++] - '0');
        if (width >= kMaxComposite) return fail("an alignment too large");
      }
      skipSpaces();
    }
    std::string itemFormat;
    if (pos < format.size() && format[pos] == ':') {
      ++pos;
      while (true) {
        if (pos >= format.size()) return fail("an unclosed '{'");
        char c = format[pos];
        // A doubled brace is taken as part of the format before a closing one is considered, so
        // "{0:0}}}" uses the format "0}" and prints 5 as 5}.
        if (c == '}' && pos + 1 < format.size() && format[pos + 1] == '}') {
          itemFormat += '}';
          pos += 2;
        } else if (c == '}') {
          break;
        } else if (c == '{') {
          if (pos + 1 < format.size() && format[pos + 1] == '{') {
            itemFormat += '{';
            pos += 2;
          } else {
            return fail("a '{' inside a format item");
          }
        } else {
          itemFormat += c;
          ++pos;
        }
      }
    }
    if (pos >= format.size() || format[pos] != '}') return fail("an unclosed '{'");
    ++pos;
    if (index >= static_cast<int>(args.size()))
      return fail(fmt::format("argument {} of {} missing", index, args.size()));
    std::optional<std::string> text = FormatArg(args[static_cast<size_t>(index)], itemFormat);
    if (!text) return fail(fmt::format("format '{}' does not apply to argument {}", itemFormat, index));
    // Padding is measured with Utf8::Count, not in bytes. For 42, {0,5} puts three spaces before
    // it and {0,-5} three after; text wider than the field is not cut.
    int pad = width - Utf8::Count(*text);
    if (pad > 0 && !left) out.append(static_cast<size_t>(pad), ' ');
    out += *text;
    if (pad > 0 && left) out.append(static_cast<size_t>(pad), ' ');
  }
  return out;
}

// Reading the optional directly relies on an empty format meaning G for numbers, which gives a
// text for integers and reals alike.
std::string TextFormat::ToText(const Arg& value) { return *FormatArg(value, {}); }

std::string TextFormat::ToText(const Arg& value, std::string_view format) {
  std::optional<std::string> text = FormatArg(value, format);
  if (text) return *text;
  Log::Errorf("TextFormat: format '{}' does not apply to the value", format);
  // Falls back to the default text, so the caller gets the value even when the format was refused.
  return ToText(value);
}

bool TextFormat::TryParseInt(std::string_view text, int32_t& out) { return ParseInteger(text, out); }
bool TextFormat::TryParseInt(std::string_view text, int64_t& out) { return ParseInteger(text, out); }
bool TextFormat::TryParseDouble(std::string_view text, double& out) { return ParseReal(text, out); }
bool TextFormat::TryParseFloat(std::string_view text, float& out) { return ParseReal(text, out); }

}  // namespace platform
