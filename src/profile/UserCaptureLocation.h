/*
 * Holds the state of one location as plain values behind getters and setters, with no checks and
 * no rule that ties one value to another. Fields() lists a pointer to each of the fifteen members,
 * and the Record base works from that list, so the class writes no codec or copy code itself.
 * UserProfile keeps these records in its userCaptureMap.
 */
#pragma once
// One capture-map location: a copy of its holder's card and team (list texts of
// decimal ints joined by ",") and three countdowns in seconds.
#include <cstdint>
#include <string>

#include "data/RecordCodec.h"

namespace game {

class UserCaptureLocation : public Record<UserCaptureLocation> {
 public:
  // The field table, in declaration order: drives codec, copy and text.
  static constexpr auto Fields() {
    // A member missing from this list still compiles, but whatever walks the table passes over it.
    // A new field therefore needs an entry here as well as its declaration below.
    return std::tuple{
        &UserCaptureLocation::id_, &UserCaptureLocation::playerId_,
        &UserCaptureLocation::playerName_, &UserCaptureLocation::defensePower_,
        &UserCaptureLocation::attackScore_, &UserCaptureLocation::playerIcon_,
        &UserCaptureLocation::countryId_, &UserCaptureLocation::level_,
        &UserCaptureLocation::teamIds_, &UserCaptureLocation::teamLevels_,
        &UserCaptureLocation::bossLevel_, &UserCaptureLocation::equipmentIds_,
        &UserCaptureLocation::nextResetTime_, &UserCaptureLocation::nextAttackTime_,
        &UserCaptureLocation::rewardTime_
    };
  }

  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  // 64 bits wide, unlike the location's own id: cut to int32_t, a holder id of 4294967297 would
  // turn into 1.
  int64_t getPlayerId() const { return playerId_; }
  void setPlayerId(int64_t value) { playerId_ = value; }
  const std::string& getPlayerName() const { return playerName_; }
  void setPlayerName(std::string value) { playerName_ = std::move(value); }
  int32_t getDefensePower() const { return defensePower_; }
  void setDefensePower(int32_t value) { defensePower_ = value; }
  int64_t getAttackScore() const { return attackScore_; }
  void setAttackScore(int64_t value) { attackScore_ = value; }
  int32_t getPlayerIcon() const { return playerIcon_; }
  void setPlayerIcon(int32_t value) { playerIcon_ = value; }
  int32_t getCountryId() const { return countryId_; }
  void setCountryId(int32_t value) { countryId_ = value; }
  int32_t getLevel() const { return level_; }
  void setLevel(int32_t value) { level_ = value; }
  const std::string& getTeamIds() const { return teamIds_; }
  // The text is stored unparsed, and neither this setter nor setTeamLevels looks at the other
  // list, so a change of team has to set both.
  void setTeamIds(std::string value) { teamIds_ = std::move(value); }
  const std::string& getTeamLevels() const { return teamLevels_; }
  void setTeamLevels(std::string value) { teamLevels_ = std::move(value); }
  int32_t getBossLevel() const { return bossLevel_; }
  void setBossLevel(int32_t value) { bossLevel_ = value; }
  const std::string& getEquipmentIds() const { return equipmentIds_; }
  void setEquipmentIds(std::string value) { equipmentIds_ = std::move(value); }
  // Seconds left, not a clock time: 90 means a minute and a half. Nothing here counts it down or
  // stops it at 0, and a negative value is stored as given.
  int32_t getNextResetTime() const { return nextResetTime_; }
  void setNextResetTime(int32_t value) { nextResetTime_ = value; }
  int32_t getNextAttackTime() const { return nextAttackTime_; }
  void setNextAttackTime(int32_t value) { nextAttackTime_ = value; }
  int32_t getRewardTime() const { return rewardTime_; }
  void setRewardTime(int32_t value) { rewardTime_ = value; }

 private:
  int32_t id_ = 0;
  int64_t playerId_ = 0;
  std::string playerName_;
  int32_t defensePower_ = 0;
  int64_t attackScore_ = 0;
  int32_t playerIcon_ = 0;
  int32_t countryId_ = 0;
  int32_t level_ = 0;
  // Empty in a new record, so a reader that splits the list must cope with no numbers at all.
  std::string teamIds_;
  std::string teamLevels_;
  int32_t bossLevel_ = 0;
  std::string equipmentIds_;
  int32_t nextResetTime_ = 0;
  int32_t nextAttackTime_ = 0;
  int32_t rewardTime_ = 0;
};

}  // namespace game
