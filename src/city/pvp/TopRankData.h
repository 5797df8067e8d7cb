#pragma once
// One row of a leaderboard reply of the score server.
#include <cstdint>
#include <string>

namespace game {

class TopRankData {
 public:
  int32_t rank = 0;  // 1-based position of the row in the reply
  int64_t id = 0;
  std::string name;
  int32_t score = 0;
  int32_t icon = 0;
  int32_t flag = 0;  // country index
};

}  // namespace game
