/*
 * Holds one row as twelve plain integers with defaults and gives the Record base a list of
 * pointers to them. The base is handed the row's own type, and Fields() names the members, so a
 * row needs no reading or writing code of its own here. The setters store what they get without a
 * range check.
 */
#pragma once
// A row of the buddy table: one buddy's gun type, base stats, unlock level
// and price.
#include <cstdint>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class BuddyDatabase : public Record<BuddyDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getGunType() const { return gunType_; }
  void setGunType(int32_t value) { gunType_ = value; }
  int32_t getTalentType() const { return talentType_; }
  void setTalentType(int32_t value) { talentType_ = value; }
  int32_t getTalentValue() const { return talentValue_; }
  void setTalentValue(int32_t value) { talentValue_ = value; }
  int32_t getBaseHp() const { return baseHp_; }
  void setBaseHp(int32_t value) { baseHp_ = value; }
  int32_t getBaseAttack() const { return baseAttack_; }
  void setBaseAttack(int32_t value) { baseAttack_ = value; }
  int32_t getBaseDefense() const { return baseDefense_; }
  void setBaseDefense(int32_t value) { baseDefense_ = value; }
  int32_t getUnlockLevel() const { return unlockLevel_; }
  void setUnlockLevel(int32_t value) { unlockLevel_ = value; }
  int32_t getQuality() const { return quality_; }
  void setQuality(int32_t value) { quality_ = value; }
  int32_t getCostType() const { return costType_; }
  void setCostType(int32_t value) { costType_ = value; }
  int32_t getCostValue() const { return costValue_; }
  void setCostValue(int32_t value) { costValue_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    // The members all have the same type, so swapping two entries still compiles; baseAttack_ and
    // baseDefense_ would then trade values in data written with the earlier order. A new member
    // has to be added here as well as below.
    return std::tuple{&BuddyDatabase::id_, &BuddyDatabase::name_, &BuddyDatabase::gunType_,
                      &BuddyDatabase::talentType_, &BuddyDatabase::talentValue_,
                      &BuddyDatabase::baseHp_, &BuddyDatabase::baseAttack_,
                      &BuddyDatabase::baseDefense_, &BuddyDatabase::unlockLevel_,
                      &BuddyDatabase::quality_, &BuddyDatabase::costType_,
                      &BuddyDatabase::costValue_};
  }

 private:
  int32_t id_ = 0;
  // The name is a number, not text. Like the other defaults here, it stands until a setter or
  // loaded data replaces it.
  int32_t name_ = 200001;
  int32_t gunType_ = 0;
  int32_t talentType_ = 0;
  int32_t talentValue_ = 0;
  int32_t baseHp_ = 100;
  int32_t baseAttack_ = 1;
  int32_t baseDefense_ = 1;
  int32_t unlockLevel_ = 0;
  int32_t quality_ = 0;
  int32_t costType_ = 1;
  int32_t costValue_ = 40;
};

}  // namespace game
