#pragma once
// The scrambler of the city world's stored numbers. Digit i of a number is
// written as character d of the alphabet of position i, which the current
// profile's value key picks from a fixed substitution table. Main thread
// only; every operation but CreateKey reads the current profile's key and
// throws std::runtime_error when no profile is current.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SpecialValue {
  // 21 texts of 10 distinct printable characters. Stored profiles read back
  // only with this very table: never change it.
  static constexpr std::array<std::string_view, 21> kSubstitutionTable = {
      "u^o3M&]ZjA", "mW<f;704b1", "[-nj,vl!+x", ")(r:oCtj|K", "Cba)sHE{f3", "{J@:Bq$!es", "~9&,KG4qDN",
      "=lNnOTc]Ub", "AX=r#y@bMt", "72<*9zojcE", "IyD/W&r21x", ">mMQ7}$=h)", "U(4ImRSX-D", "bU{ip-R9$L",
      "JGv@#0e*%h", "@S|G>L1dxp", "paJeFZBQPo", "[ndYrHNt&{", "s;>+E7g03G", "zyR~+-!2F4", "e:8gK}!w=y",
  };

  // A new key of 30 digits, each 0 to 8.
  static std::string CreateKey();
  // The alphabet list of the current key: entry j is the table entry picked by key digit j.
  static std::vector<std::string> getSpecialKey();
  // Position of the first occurrence of the character, or 0.
  static int32_t getSpecialValue(std::string_view alphabet, char character);
  // Encodes a text of decimal digits.
  static std::string getStringValue(std::string_view digits);
  // Negative values encode as 0.
  static std::string IntValueToString(int32_t value);
  static std::string LongValueToString(int64_t value);
  // A text that is no number of the width reads as 0, with an error logged.
  static int32_t getIntValue(std::string_view text);
  static int32_t StringToIntValue(std::string_view text) { return getIntValue(text); }
  static int64_t getLongValue(std::string_view text);
  static int64_t StringToLongValue(std::string_view text) { return getLongValue(text); }
};

}  // namespace game
