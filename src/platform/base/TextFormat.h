#pragma once
// The one composite formatter for the texts the player sees, with the rules
// the game's texts were written against:
//   "{0}", "{1,5}" (right-aligned in 5 code points), "{0,-5}" (left-aligned),
//   "{0:fmt}", "{{" and "}}" for literal braces.
// Number formats: standard ("G", "F2", "N0", "E3", "D2", "X2", "P0", "R")
// and custom ("0.##", "#,0", "00", "0.0;(0.0);zero", "0%", "0.00E+00",
// quoted literals, '\' escapes). The point is the decimal separator and ","
// groups thousands, whatever the machine's locale.
//
// Digits: a float is first taken to 7 significant digits and a double to 15
// (rounding half away from zero on the exact binary value); every format then
// rounds those digits half away from zero. So "{0:0.##}" of 1.005 gives
// "1.01" (1.005 to 15 digits is 1.005) and "{0:F2}" of 0.125f gives "0.13".
// The default text ("G") switches to exponent form ("1.234568E+07",
// "1E-05") when the decimal exponent is at least the precision or below -4.
// A value that rounds to zero never shows a minus sign; NaN and the
// infinities read "NaN", "Infinity", "-Infinity".
// "P" puts a space before the percent sign: "{0:P0}" of 0.5 gives "50 %".
//
// Bad formats (an unclosed or stray brace, an index without a value, a
// format the value's kind does not take such as "D2" of a float) never
// throw: the error is logged and Format returns the format text unchanged.
// A format on a bool or a string is ignored: they show their default text.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace platform {

class TextFormat {
 public:
  // One value to format: the kinds the game shows.
  class Arg {
   public:
    Arg(int32_t v) : value_(v) {}
    Arg(int64_t v) : value_(v) {}
    Arg(float v) : value_(v) {}
    Arg(double v) : value_(v) {}
    Arg(bool v) : value_(v) {}
    Arg(const char* v) : value_(std::string(v ? v : "")) {}
    Arg(std::string v) : value_(std::move(v)) {}
    Arg(std::string_view v) : value_(std::string(v)) {}
    // Other integer types: 32-bit when they fit the type, otherwise 64-bit
    // (an unsigned 64-bit value above INT64_MAX is not supported).
    template <std::integral T>
      requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, int32_t> &&
               !std::same_as<T, int64_t>)
    Arg(T v) {
      if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
        value_ = static_cast<int32_t>(v);
      } else {
        value_ = static_cast<int64_t>(v);
      }
    }
    // A char is a character, not a number: pass it as a string.
    Arg(char) = delete;

    using Value = std::variant<int32_t, int64_t, float, double, bool, std::string>;
    const Value& value() const { return value_; }

   private:
    Value value_;
  };

  static std::string Format(std::string_view format, std::span<const Arg> args);
  static std::string Format(std::string_view format, std::initializer_list<Arg> args) {
    return Format(format, std::span<const Arg>(args.begin(), args.size()));
  }
  template <typename... A>
    requires(std::constructible_from<Arg, const A&> && ...)
  static std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      return Format(format, std::span<const Arg>());
    } else {
      const Arg list[] = {Arg(args)...};
      return Format(format, std::span<const Arg>(list, sizeof...(A)));
    }
  }

  // The default text form: int32/int64 in decimal, float with up to 7 and
  // double with up to 15 significant digits, bool as "True"/"False", a string
  // as it stands.
  static std::string ToText(const Arg& value);
  // One value in the given format (what "{0:format}" shows for it); a bad
  // format is logged and gives the default text form.
  static std::string ToText(const Arg& value, std::string_view format);

  // Integer parsing: optional white space around, an optional leading '+'
  // or '-', then decimal digits only. Empty texts, other characters and
  // values outside the type's range fail; on failure `out` is set to 0.
  static bool TryParseInt(std::string_view text, int32_t& out);
  static bool TryParseInt(std::string_view text, int64_t& out);
  // Real number parsing, independent of the locale: optional white space
  // around, a sign, digits with "," group separators before the point, a
  // "." fraction and an exponent ("1e5", "-2.5E-3"), or "NaN", "Infinity",
  // "-Infinity". A value too large for the type fails (out = 0); one too
  // small reads as zero.
  static bool TryParseDouble(std::string_view text, double& out);
  static bool TryParseFloat(std::string_view text, float& out);
};

}  // namespace platform
