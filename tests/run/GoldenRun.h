#pragma once
// What the golden run tests share: running game-run and reading its one-line
// JSON summary.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/testing/TempFolder.h"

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

// game-run's JSON summary for `args`, in a fresh data folder named after `folder`.
inline std::string RunInFreshData(const std::string& folder, const std::string& args) {
  platform::TempFolder data(folder);
  return Run(args + " --json --data " + data.path());
}

// Two runs ended alike: the same world summary and state hashes, with the
// world's own hash filled in.
inline void ExpectSameSummaryAndHash(const std::string& first, const std::string& second, const std::string& world) {
  const std::string hashes = Object(first, "stateHash");
  EXPECT_EQ(Object(first, "worldSummary"), Object(second, "worldSummary"));
  EXPECT_EQ(hashes, Object(second, "stateHash"));
  EXPECT_EQ(hashes.find("\"" + world + "\":\"\""), std::string::npos) << "the " << world << " hash is empty";
}

}  // namespace game::testing
