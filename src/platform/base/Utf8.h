#pragma once
// UTF-8 helpers for texts that count or cut characters by code point.
// Ill-formed input never throws: each maximal ill-formed subpart (an invalid
// byte, an overlong or surrogate lead, a truncated sequence) counts as one
// code point and decodes as U+FFFD, the way the Unicode standard recommends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Utf8 {
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the code point at `pos` and moves `pos` past it. Returns false at
  // the end of the text. An ill-formed subpart gives U+FFFD.
  static bool Next(std::string_view text, size_t& pos, char32_t& codePoint);
  // Appends the encoding of `codePoint`; surrogates and values above
  // U+10FFFF are written as U+FFFD.
  static void Append(std::string& out, char32_t codePoint);

  static int32_t Count(std::string_view text);
  static bool IsValid(std::string_view text);
  // The text with every ill-formed subpart replaced by U+FFFD.
  static std::string Sanitize(std::string_view text);

  // Byte offset of the code point number `index` (the text's size when index
  // is at or past the end; 0 for a negative index).
  static size_t OffsetOf(std::string_view text, int32_t index);
  // `count` code points starting at code point `start`, both clamped to the
  // text (a negative count means "to the end"). Bytes are copied as they
  // stand, so a valid text gives a valid cut.
  static std::string Substring(std::string_view text, int32_t start, int32_t count = -1);
  // The first `count` code points.
  static std::string Left(std::string_view text, int32_t count) { return Substring(text, 0, count < 0 ? 0 : count); }

  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view codePoints);
};

}  // namespace platform
