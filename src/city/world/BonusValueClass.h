#pragma once
// A fighter's car or tower bonus: int percentages (points for the chances),
// one field per car bonus type in type order.
#include <cstdint>

namespace game {

class BonusValueClass {
 public:
  int32_t attack = 0;
  int32_t defense = 0;
  int32_t talent = 0;
  int32_t coin = 0;
  int32_t offlineCoin = 0;
  int32_t dodgeRate = 0;
  int32_t criticalRate = 0;
  int32_t specialPoint = 0;
};

}  // namespace game
