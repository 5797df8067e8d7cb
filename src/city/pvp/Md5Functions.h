#pragma once
// The signature digest of score submits.
#include <string>
#include <string_view>

namespace game {

struct Md5Functions {
  // MD5 of the text's bytes as 32 lowercase hexadecimal digits.
  static std::string ComputeHash(std::string_view text);
};

}  // namespace game
