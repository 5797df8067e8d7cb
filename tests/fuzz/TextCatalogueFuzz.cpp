// The text catalogue's lines (TextAsset/TextDatabase_XX). Every entry kept
// must be one the line rules allow: an id and a non-empty text without a '#'
// or a line feed, and a text read twice gives the same catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSetup.h"
#include "fx/texts/GameLanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (fuzz::QuietEngine(), true);
  (void)ready;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::GameLanguageManager::LanguageMap map;
  game::GameLanguageManager::ParseTextLines(text, map);
  for (const auto& [id, entry] : map) {
    if (entry.empty() || entry.find('#') != std::string::npos || entry.find('\n') != std::string::npos) std::abort();
  }
  // A repeated id keeps its first text, so reading the file again adds nothing.
  game::GameLanguageManager::LanguageMap again = map;
  game::GameLanguageManager::ParseTextLines(text, again);
  if (again != map) std::abort();
  fuzz::AfterInput();
  return 0;
}
