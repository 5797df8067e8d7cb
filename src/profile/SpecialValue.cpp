#include "profile/SpecialValue.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "data/Debug.h"
#include "platform/base/Random.h"
#include "profile/ProfileStore.h"
#include "profile/UserProfile.h"

namespace game {
namespace {

std::string CurrentKey() {
  UserProfile* profile = ProfileStore::CurrentUserProfile();
  if (!profile) throw std::runtime_error("SpecialValue: no current profile");
  return profile->getUserValueKey();
}

// Key digit at a position. The rules ask for keys of at least 19 digits; a
// shorter (damaged) key repeats from its start and a non-digit counts as 0,
// so no position ever falls outside the table.
int KeyDigit(std::string_view key, size_t position) {
  if (key.empty()) return 0;
  char c = key[position % key.size()];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::vector<std::string> AlphabetList(std::string_view key) {
  std::vector<std::string> list;
  list.reserve(key.size());
  for (size_t j = 0; j < key.size(); ++j) {
    list.emplace_back(SpecialValue::kSubstitutionTable[static_cast<size_t>(KeyDigit(key, j))]);
  }
  return list;
}

// The alphabet of a position: the key's digit there picks an entry of
// AlphabetList(key), found without building the list, as values are read
// every frame and written at every build.
std::string_view AlphabetOf(std::string_view key, size_t position) {
  if (key.empty()) return SpecialValue::kSubstitutionTable[0];
  const size_t entry = static_cast<size_t>(KeyDigit(key, position)) % key.size();
  return SpecialValue::kSubstitutionTable[static_cast<size_t>(KeyDigit(key, entry))];
}

// The decimal digits of an encoded text, read as a number of T's width: the
// same as writing the digits out and reading them back with from_chars
// (nothing for no digits or a number too wide), without the text.
template <class T>
T Parse(std::string_view text) {
  UserProfile* profile = ProfileStore::CurrentUserProfile();
  if (!profile) throw std::runtime_error("SpecialValue: no current profile");
  const std::string& key = profile->getUserValueKey();
  using U = std::make_unsigned_t<T>;
  constexpr U kMax = static_cast<U>(std::numeric_limits<T>::max());
  U value = 0;
  bool fits = true;
  size_t position = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // inside one UTF-8 character
    const auto d = static_cast<U>(SpecialValue::getSpecialValue(AlphabetOf(key, position), c));
    ++position;
    if (!fits) continue;
    if (value > (kMax - d) / 10) fits = false;
    else value = value * 10 + d;
  }
  if (position == 0 || !fits) {
    return Debug::BadData<T>("SpecialValue: a stored value is not a number of its width; read as 0", 0);
  }
  return static_cast<T>(value);
}

}  // namespace

std::string SpecialValue::CreateKey() {
  std::string key;
  for (int i = 0; i < 30; ++i) key += std::to_string(platform::Random::IntRange(0, 9));
  return key;
}

std::vector<std::string> SpecialValue::getSpecialKey() { return AlphabetList(CurrentKey()); }

int32_t SpecialValue::getSpecialValue(std::string_view alphabet, char character) {
  size_t at = alphabet.find(character);
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at);
}

std::string SpecialValue::getStringValue(std::string_view digits) {
  UserProfile* profile = ProfileStore::CurrentUserProfile();
  if (!profile) throw std::runtime_error("SpecialValue: no current profile");
  const std::string& key = profile->getUserValueKey();
  std::string out;
  out.reserve(digits.size());
  for (size_t i = 0; i < digits.size(); ++i) {
    char c = digits[i];
    int d = c >= '0' && c <= '9' ? c - '0' : 0;
    out.push_back(AlphabetOf(key, i)[static_cast<size_t>(d)]);
  }
  return out;
}

std::string SpecialValue::IntValueToString(int32_t value) { return getStringValue(std::to_string(value < 0 ? 0 : value)); }

std::string SpecialValue::LongValueToString(int64_t value) { return getStringValue(std::to_string(value < 0 ? 0 : value)); }

int32_t SpecialValue::getIntValue(std::string_view text) { return Parse<int32_t>(text); }

int64_t SpecialValue::getLongValue(std::string_view text) { return Parse<int64_t>(text); }

}  // namespace game
