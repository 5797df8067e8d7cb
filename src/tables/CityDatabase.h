/*
 * Holds one city row as plain fields with defaults, each reached through its own getter and
 * setter. Fields() lists the members as a tuple of member pointers, and TableRow takes the number,
 * types and order of a literal row's cells from that tuple. BuildTable then writes the cells of
 * kCityRows straight through those pointers, so logic added to a setter would not run for rows
 * built from the table.
 */
#pragma once
// A row of the city table: the city name of a floor key and the boss battle
// that ends the floor.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/IntMap.h"
#include "data/RecordCodec.h"

namespace game {

class CityDatabase : public Record<CityDatabase> {
 public:
  int32_t getId() const { return id_; }
  void setId(int32_t value) { id_ = value; }
  int32_t getCountryId() const { return countryId_; }
  void setCountryId(int32_t value) { countryId_ = value; }
  int32_t getCityName() const { return cityName_; }
  void setCityName(int32_t value) { cityName_ = value; }
  int32_t getBossName() const { return bossName_; }
  void setBossName(int32_t value) { bossName_ = value; }
  const std::string& getBossType() const { return bossType_; }
  void setBossType(std::string value) { bossType_ = std::move(value); }
  int32_t getWeaponType() const { return weaponType_; }
  void setWeaponType(int32_t value) { weaponType_ = value; }
  int32_t getStrengthType() const { return strengthType_; }
  void setStrengthType(int32_t value) { strengthType_ = value; }
  int32_t getPoliceCount() const { return policeCount_; }
  void setPoliceCount(int32_t value) { policeCount_ = value; }
  bool getHasSecondStage() const { return hasSecondStage_; }
  void setHasSecondStage(bool value) { hasSecondStage_ = value; }
  const std::string& getStageChange() const { return stageChange_; }
  void setStageChange(std::string value) { stageChange_ = std::move(value); }

  // Declaration order: the order of the codec form and of the text form.
  static constexpr auto Fields() {
    // Reordering this tuple shifts the meaning of the cells in kCityRows. cityName_ and bossName_
    // are both int32_t, so swapping them here still compiles, but row 0 would then load 70002 as
    // its city name.
    return std::tuple{&CityDatabase::id_, &CityDatabase::countryId_, &CityDatabase::cityName_,
                      &CityDatabase::bossName_, &CityDatabase::bossType_,
                      &CityDatabase::weaponType_, &CityDatabase::strengthType_,
                      &CityDatabase::policeCount_, &CityDatabase::hasSecondStage_,
                      &CityDatabase::stageChange_};
  }

 private:
  int32_t id_ = 0;
  int32_t countryId_ = 0;
  int32_t cityName_ = 400001;
  int32_t bossName_ = 70001;
  std::string bossType_;
  int32_t weaponType_ = 0;
  int32_t strengthType_ = 0;
  int32_t policeCount_ = 0;
  bool hasSecondStage_ = false;
  // The word "None", not an empty string, stands for no stage change; the rows with
  // hasSecondStage_ false carry the same text.
  std::string stageChange_ = "None";
};

}  // namespace game
