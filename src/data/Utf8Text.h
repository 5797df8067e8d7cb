#pragma once
// UTF-8 checks on the record codec's hot path: texts go out and come back as
// valid UTF-8, each ill-formed subpart replaced by U+FFFD (platform::Utf8),
// with a fast pass over the ASCII that most texts are.
#include <string>
#include <string_view>

namespace game {

struct Utf8Text {
  static bool IsValid(std::string_view text);
  static std::string Sanitize(std::string_view text);
};

}  // namespace game
