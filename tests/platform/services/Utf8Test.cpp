/*
 * Checks counting, repair, cutting and conversion of UTF-8 on literal byte strings, many of them
 * malformed. Counting and sanitizing are held to one rule: a cut-off sequence is one bad subpart,
 * while the bytes of an overlong form, a surrogate or a value out of range are bad one by one. The
 * later tests give positions in code points and compare bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Utf8.h"

using platform::Utf8;

namespace {

// A string literal, so that the compiler joins neighbours: FFFD FFFD is one six-byte string.
#define FFFD "\xEF\xBF\xBD"

TEST(Utf8, CountsCodePointsNotBytes) {
  struct Case {
    std::string text;
    int32_t count;
  };
  const Case cases[] = {
      {"", 0},
      {"hello", 5},
      {"h\xC3\xA9llo", 5},                 // é
      {"\xE6\x97\xA5\xE6\x9C\xAC", 2},     // 日本
      {"\xF0\x9F\x98\x80!", 2},            // 😀!
      {std::string("a\0b", 3), 3},
      {"\xFF", 1},
      {"\xE6\x97", 1},                     // a cut-off three-byte sequence is one bad subpart
      {"\xC0\xAF", 2},                     // overlong: two bad bytes
      {"\xED\xA0\x80", 3},                 // a surrogate: three bad bytes
      {"\xF4\x90\x80\x80", 4},             // above U+10FFFF
      {"\x80\x80x", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Count(c.text), c.count) << c.text;
}

TEST(Utf8, SanitizeReplacesEachBadSubpart) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"h\xC3\xA9", "h\xC3\xA9"},
      {"a\xFF" "b", "a" FFFD "b"},
      {"\xE6\x97" "x", FFFD "x"},
      {"\xC0\xAF", FFFD FFFD},
      {"\xED\xA0\x80", FFFD FFFD FFFD},
      {"\xF0\x9F\x98", FFFD},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {FFFD, FFFD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8::Sanitize(c.in), c.out);
    EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize(c.in)));
    // Text is valid exactly when Sanitize leaves it unchanged; a replacement character already
    // present is valid.
    EXPECT_EQ(Utf8::IsValid(c.in), c.in == c.out) << c.in;
  }
}

TEST(Utf8, CutsByCodePoint) {
  const std::string text = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E" "abc";  // 日本語abc
  EXPECT_EQ(Utf8::Substring(text, 1, 3), "\xE6\x9C\xAC\xE8\xAA\x9E" "a");
  EXPECT_EQ(Utf8::Substring(text, 4), "bc");
  EXPECT_EQ(Utf8::Substring(text, 10, 2), "");
  // A negative start is clamped to 0 with the length kept; counting back from the end would give
  // "a".
  EXPECT_EQ(Utf8::Substring(text, -3, 1), "\xE6\x97\xA5");
  EXPECT_EQ(Utf8::Left(text, 2), "\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(Utf8::Left(text, 100), text);
  EXPECT_EQ(Utf8::Left(text, 0), "");
  EXPECT_EQ(Utf8::Left("\xF0\x9F\x98\x80x", 1), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8::OffsetOf(text, 3), 9u);
  EXPECT_EQ(Utf8::OffsetOf(text, 99), text.size());
}

TEST(Utf8, DecodeAndEncodeRoundTrip) {
  const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";
  std::u32string cps = Utf8::Decode(text);
  EXPECT_EQ(cps, (std::u32string{U'a', U'\u00E9', U'\u65E5', U'\U0001F600'}));
  EXPECT_EQ(Utf8::Encode(cps), text);
  // A surrogate and a value above U+10FFFF have no UTF-8 form, so each becomes one replacement
  // character.
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), FFFD FFFD);

  size_t pos = 0;
  char32_t cp = 0;
  std::u32string walked;
  while (Utf8::Next(text, pos, cp)) walked += cp;
  EXPECT_EQ(walked, cps);
  EXPECT_EQ(pos, text.size());
}

}  // namespace
