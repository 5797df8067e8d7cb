#pragma once
// The defending player of a capture-map location while a capture battle
// runs: a snapshot copied from the location when the battle starts, read by
// the battle, the HUD and the capture result. Never saved.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CaptureMapPvpData {
 public:
  int32_t id = 0;
  int64_t playerId = 0;
  std::string playerName;
  int32_t defensePower = 0;
  int64_t attackScore = 0;
  int32_t playerIcon = 0;
  int32_t countryId = 0;
  int32_t level = 0;
  int32_t defenderCount = 0;
  std::vector<int32_t> teamIds;
  std::vector<int32_t> teamLevels;
  int32_t bossLevel = 1;
  std::vector<int32_t> equipmentIds;
};

}  // namespace game
