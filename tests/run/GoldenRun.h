#pragma once
// What the golden run tests share: running game-run and reading its one-line
// JSON summary.
#include <array>
#include <cstdio>
#include <string>

namespace game::testing {

// game-run's standard output for `args`.
inline std::string Run(const std::string& args) {
  std::string out;
  const std::string command = std::string(GAME_RUN_PATH) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

// The object after "key": in the one-line JSON (objects here hold no nested braces).
inline std::string Object(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":{");
  if (at == std::string::npos) return {};
  const size_t open = json.find('{', at);
  return json.substr(open, json.find('}', open) - open + 1);
}

inline long long Number(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1;
  return std::stoll(json.substr(at + key.size() + 3));
}

}  // namespace game::testing
