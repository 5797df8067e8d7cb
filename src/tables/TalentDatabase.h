/*
 * Holds one talent row as plain fields behind getters and setters. Fields() exposes them as member
 * pointers, from which TableRow derives the nine cells of a kTalentRows entry and through which
 * BuildTable writes them, bypassing the setters.
 */
#pragma once
// A row of the talent table: strength, target, cooldown and unlock level of
// one talent fired from a battle button.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class TalentDatabase : public Record<TalentDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getName() const { return name_; }
  void setName(int32_t value) { name_ = value; }
  int32_t getDescription() const { return description_; }
  void setDescription(int32_t value) { description_ = value; }
  double getTalentValue() const { return talentValue_; }
  void setTalentValue(double value) { talentValue_ = value; }
  const std::string& getTarget() const { return target_; }
  void setTarget(std::string value) { target_ = std::move(value); }
  bool getIsActive() const { return isActive_; }
  void setIsActive(bool value) { isActive_ = value; }
  int32_t getCdTime() const { return cdTime_; }
  void setCdTime(int32_t value) { cdTime_ = value; }
  int32_t getUnlockedLevel() const { return unlockedLevel_; }
  void setUnlockedLevel(int32_t value) { unlockedLevel_ = value; }
  int32_t getTalentType() const { return talentType_; }
  void setTalentType(int32_t value) { talentType_ = value; }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    // A new field listed here also needs a cell in each row of kTalentRows, at the same position;
    // rows left short would have their trailing fields overwritten with zero values, not with the
    // defaults below.
    return std::tuple{&TalentDatabase::id_, &TalentDatabase::name_, &TalentDatabase::description_,
                      &TalentDatabase::talentValue_, &TalentDatabase::target_,
                      &TalentDatabase::isActive_, &TalentDatabase::cdTime_,
                      &TalentDatabase::unlockedLevel_, &TalentDatabase::talentType_};
  }

 private:
  int32_t id_ = 0;
  // The defaults of name_ and description_ equal the numbers of row 0, so a record that was never
  // filled looks like talent 0.
  int32_t name_ = 500001;
  int32_t description_ = 600001;
  double talentValue_ = 0;
  // Empty until filled; the built rows use "enemy_all", "enemy_self", "player_self" or "none".
  std::string target_;
  bool isActive_ = true;
  int32_t cdTime_ = 5;
  int32_t unlockedLevel_ = 0;
  int32_t talentType_ = 0;
};

}  // namespace game
