#pragma once
// Fields of a form POST, sent URL-encoded in the order they were added.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class HttpForm {
 public:
  void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  void AddField(std::string name, const char* value) { AddField(std::move(name), std::string(value)); }
  void AddField(std::string name, int64_t value) { AddField(std::move(name), std::to_string(value)); }
  void AddField(std::string name, int32_t value) { AddField(std::move(name), std::to_string(value)); }

  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
  // "a=1&b=x%2By": letters, digits and "-_.~" stay, a space becomes "+",
  // every other byte is %XX.
  std::string Encode() const;
  static std::string UrlEncode(std::string_view text);
  // The reverse ("+" is a space); malformed escapes are kept as they stand.
  static std::string UrlDecode(std::string_view text);
  static std::vector<std::pair<std::string, std::string>> Decode(std::string_view body);

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace platform
