/*
 * Keeps one row as eight integers and describes them to the Record base through Fields(), which
 * returns pointers to the private members. Code that holds those pointers reads and writes the
 * members directly, past the getters and setters.
 */
#pragma once
// A row of the capture defender table: one defender kind's level-1 stats,
// price and level-up cost.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class CaptureDefenderDatabase : public Record<CaptureDefenderDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getBaseHp() const { return baseHp_; }
  void setBaseHp(int32_t value) { baseHp_ = value; }
  int32_t getBaseAttack() const { return baseAttack_; }
  void setBaseAttack(int32_t value) { baseAttack_ = value; }
  int32_t getBaseDp() const { return baseDp_; }
  void setBaseDp(int32_t value) { baseDp_ = value; }
  int32_t getUnlockType() const { return unlockType_; }
  void setUnlockType(int32_t value) { unlockType_ = value; }
  int32_t getUnlockValue() const { return unlockValue_; }
  void setUnlockValue(int32_t value) { unlockValue_ = value; }
  int32_t getLevelUpCost() const { return levelUpCost_; }
  void setLevelUpCost(int32_t value) { levelUpCost_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    // Position decides which value belongs to which member. With the defaults the tuple reads 0,
    // 300001, 150, 5, 4, 1, 80, 100; moving an entry shifts the values of data stored in the
    // earlier order.
    return std::tuple{&CaptureDefenderDatabase::id_, &CaptureDefenderDatabase::name_,
                      &CaptureDefenderDatabase::baseHp_, &CaptureDefenderDatabase::baseAttack_,
                      &CaptureDefenderDatabase::baseDp_, &CaptureDefenderDatabase::unlockType_,
                      &CaptureDefenderDatabase::unlockValue_,
                      &CaptureDefenderDatabase::levelUpCost_};
  }

 private:
  int32_t id_ = 0;
  int32_t name_ = 300001;
  int32_t baseHp_ = 150;
  int32_t baseAttack_ = 5;
  int32_t baseDp_ = 4;
  // Type and value are set separately and nothing here checks them against each other, so a caller
  // changing one should look at the other.
  int32_t unlockType_ = 1;
  int32_t unlockValue_ = 80;
  int32_t levelUpCost_ = 100;
};

}  // namespace game
