/*
 * Decodes and encodes UTF-8 with one decoder, Next, and one encoder, Append; the other methods are
 * loops over these two or cuts at offsets found that way. Next moves pos by at least one byte
 * whenever it returns true, so those loops end on any input. No state is kept between calls.
 */
#include "platform/base/Utf8.h"

namespace platform {

namespace {
bool IsCont(unsigned char b) { return (b & 0xC0) == 0x80; }
}  // namespace

bool Utf8::Next(std::string_view text, size_t& pos, char32_t& codePoint) {
  if (pos >= text.size()) return false;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    codePoint = lead;
    ++pos;
    return true;
  }
  int need;
  char32_t cp;
  // Bounds of the second byte exclude overlongs, surrogates and values past U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = lead & 0x0F;
    // With lead E0 a second byte of 9F or less reaches at most U+07FF, which fits in two bytes.
    if (lead == 0xE0) lo = 0xA0;
    // ED A0 would begin U+D800, the first surrogate.
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    // A stray continuation byte, C0, C1 or F5 to FF: only this byte is consumed, so decoding
    // resumes at the very next one.
    codePoint = kReplacement;
    ++pos;
    return true;
  }
  size_t i = pos + 1;
  for (int k = 0; k < need; ++k, ++i) {
    if (i >= text.size()) break;
    unsigned char b = byte(i);
    bool ok = k == 0 ? (b >= lo && b <= hi) : IsCont(b);
    if (!ok) break;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
    if (k == need - 1) {
      codePoint = cp;
      pos = i + 1;
      return true;
    }
  }
  // The lead and the continuation bytes that fitted form one ill-formed subpart.
  codePoint = kReplacement;
  // The byte that did not fit is left unread, since it may start a good character: E2 82 41 gives
  // U+FFFD and then 'A'.
  pos = i;
  return true;
}

void Utf8::Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int32_t Utf8::Count(std::string_view text) {
  int32_t n = 0;
  size_t pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) ++n;
  return n;
}

bool Utf8::IsValid(std::string_view text) {
  size_t pos = 0;
  char32_t cp;
  while (pos < text.size()) {
    size_t before = pos;
    Next(text, pos, cp);
    // A genuine U+FFFD in the text is three bytes long; a replacement for bad input is not that.
    if (cp == kReplacement && !(pos - before == 3 && text.substr(before, 3) == "\xEF\xBF\xBD")) return false;
  }
  return true;
}

std::string Utf8::Sanitize(std::string_view text) {
  std::string out;
  // Only a first guess: one bad byte becomes three, so the result can outgrow the input.
  out.reserve(text.size());
  size_t pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) Append(out, cp);
  return out;
}

size_t Utf8::OffsetOf(std::string_view text, int32_t index) {
  size_t pos = 0;
  char32_t cp;
  for (int32_t i = 0; i < index && Next(text, pos, cp); ++i) {
  }
  return pos;
}

std::string Utf8::Substring(std::string_view text, int32_t start, int32_t count) {
  size_t from = OffsetOf(text, start < 0 ? 0 : start);
  // The second offset is counted within rest, so it is relative to start. For "aé€" with start 1
  // and count 1, from is 1, the offset in rest is 2, and the cut is "é".
  std::string_view rest = text.substr(from);
  if (count < 0) return std::string(rest);
  return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  size_t pos = 0;
  char32_t cp;
  while (Next(text, pos, cp)) out += cp;
  return out;
}

std::string Utf8::Encode(std::u32string_view codePoints) {
  std::string out;
  for (char32_t cp : codePoints) Append(out, cp);
  return out;
}

}  // namespace platform
