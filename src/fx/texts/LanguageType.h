#pragma once
// The game's language numbers. Only English and the two Chinese scripts have
// text files; the others exist for the path and name lookups alone.
#include <cstdint>

namespace game {

enum class LanguageType : int32_t {
  English = 0,
  ChineseTraditional = 1,
  ChineseSimplified = 2,
  Japanese = 3,
  Spanish = 4,
  German = 5,
  Portuguese = 6,
};

}  // namespace game
