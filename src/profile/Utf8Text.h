#pragma once
// UTF-8 checks for the record codec: texts go out and come back as valid
// UTF-8, each ill-formed sequence replaced by U+FFFD.
#include <string>
#include <string_view>

namespace game {

struct Utf8Text {
  static bool IsValid(std::string_view text);
  // Each maximal ill-formed subpart becomes one U+FFFD.
  static std::string Sanitize(std::string_view text);
};

}  // namespace game
