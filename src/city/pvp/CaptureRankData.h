#pragma once
// One row of a capture reply of the score server (a capture leaderboard or
// the opponents of the capture map). Made only by the capture row parser.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CaptureRankData {
 public:
  int32_t rank = 0;  // 1-based position of the row in the reply
  int64_t id = 0;
  std::string name;
  int32_t defensepower = 0;
  int64_t attackpoint = 0;  // read as a 32-bit number
  int32_t icon = 0;
  int32_t countryId = 0;
  int32_t level = 0;
  std::vector<int32_t> teamIds;     // 4 defender types by slot, -1 for an empty slot (never slot 0)
  std::vector<int32_t> teamLevels;  // 4 levels, 1 to the defender level cap
  int32_t bosslevel = 1;
  std::vector<int32_t> equipmentIds;  // gun, mask, bag, skin
};

}  // namespace game
