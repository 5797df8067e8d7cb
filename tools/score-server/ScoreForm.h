#pragma once
// A request's form as the score server reads it: URL-encoded fields, each
// named once, only the script's own, every one present; values capped in
// length and read strictly (plain decimal integers within their range,
// names by the game's own name rule). Every check gives a short reason for
// the error reply, naming the field but never echoing its value.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace scoreserver {

class ScoreForm {
 public:
  static constexpr size_t kMaxValueBytes = 64;

  // The form of `body` holding exactly `fields`; nullopt with `why` set.
  static std::optional<ScoreForm> Read(std::string_view body, std::initializer_list<std::string_view> fields,
                                       std::string& why);
  // An optional "-" and 1 to 19 digits, nothing else, within min..max.
  static std::optional<int64_t> StrictInteger(std::string_view text, int64_t min, int64_t max);

  bool Integer(std::string_view field, int64_t min, int64_t max, int64_t& out, std::string& why) const;
  bool Int32(std::string_view field, int32_t min, int32_t max, int32_t& out, std::string& why) const;
  bool Name(std::string_view field, std::string& out, std::string& why) const;
  // Four integers joined by "," (e.g. "3,-1,-1,-1").
  bool List4(std::string_view field, int32_t min, int32_t max, std::array<int32_t, 4>& out, std::string& why) const;
  const std::string& Text(std::string_view field) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace scoreserver
