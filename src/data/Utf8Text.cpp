#include "data/Utf8Text.h"

#include <cstdint>
#include <cstring>

#include "platform/base/Utf8.h"

namespace game {

bool Utf8Text::IsValid(std::string_view text) {
  // Skip ASCII eight bytes at a time; the rest starts on a character boundary.
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080ull) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i == text.size() || platform::Utf8::IsValid(text.substr(i));
}

std::string Utf8Text::Sanitize(std::string_view text) { return platform::Utf8::Sanitize(text); }

}  // namespace game
